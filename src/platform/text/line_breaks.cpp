#include "platform/text/line_breaks.h"

#include <algorithm>

namespace fl {
namespace {

// Korean is not among them: it is written with spaces between words and wraps only there.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x312F) ||  // radicals, CJK symbols, kana, bopomofo
         (c >= 0x3190 && c <= 0x9FFF) ||  // kanbun, katakana extension, ideographs (no jamo)
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

// Characters that must not begin a line (closing marks, small kana, prolonged sound mark).
bool IsNoStart(char32_t c) {
  constexpr char32_t kNoStart[] = {U'、', U'。', U'，', U'．', U'」', U'』', U'）', U'】',
                                   U'〉', U'》', U'！', U'？', U'：', U'；', U'ー', U'ゃ',
                                   U'ゅ', U'ょ', U'っ', U'ャ', U'ュ', U'ョ', U'ッ', U'・',
                                   U'…',  U'!',  U'?',  U'.',  U',',  U')',  U':',  U';'};
  return std::find(std::begin(kNoStart), std::end(kNoStart), c) != std::end(kNoStart);
}

// Characters that must not end a line (opening marks).
bool IsNoEnd(char32_t c) {
  constexpr char32_t kNoEnd[] = {U'「', U'『', U'（', U'【', U'〈', U'《', U'('};
  return std::find(std::begin(kNoEnd), std::end(kNoEnd), c) != std::end(kNoEnd);
}

}  // namespace

bool IsBreakingSpace(char32_t code_point) {
  return code_point == U' ' || code_point == U'\t' || code_point == 0x3000 || code_point == 0x200B;
}

std::vector<bool> BreakOpportunities(std::u32string_view paragraph) {
  std::vector<bool> can_start(paragraph.size(), false);
  for (size_t i = 1; i < paragraph.size(); ++i) {
    const char32_t before = paragraph[i - 1];
    const char32_t here = paragraph[i];
    if (IsBreakingSpace(here)) continue;  // spaces stay on the line they follow
    if (IsBreakingSpace(before)) {
      can_start[i] = true;
    } else if ((IsCjk(before) || IsCjk(here)) && !IsNoStart(here) && !IsNoEnd(before)) {
      can_start[i] = true;
    }
  }
  return can_start;
}

}  // namespace fl
