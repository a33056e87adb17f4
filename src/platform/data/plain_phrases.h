#pragma once
// A phrase file with nothing to say about it, read straight into its phrases: the phrase table
// is most of the data a start-up reads, and building a document of it first cost twice as much.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/references.h"

namespace fl {

// The phrases in id order, for a file of {"id": {"en": "...", …}} where every id comes once,
// each with every language once and a non-empty text, and at most one "spoken" object of known
// languages and non-empty texts. Null for anything else: that file is for the document reader,
// which names what is wrong.
std::optional<std::vector<Phrase>> ReadPlainPhrases(std::string_view text);

}  // namespace fl
