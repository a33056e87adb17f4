#pragma once
// Lays a label out: paragraphs at '\n', bidi levels, runs per script and font, shaping, line
// wrapping and alignment. The glyphs it gives have pen positions but no atlas pictures yet.

#include "platform/text/font_collection.h"
#include "platform/text/run_shaper.h"
#include "platform/text/shaped_text.h"

namespace fl {

// The request must have pixel_size > 0 and max_width >= 0.
ShapedText LayOutText(const TextRequest& request, FontCollection& fonts, RunShaper& shaper);

}  // namespace fl
