// The quick reader must build exactly nlohmann's document, value types included, and give up
// on everything nlohmann refuses, so that a data file reads the same whichever reader took it.

#include "platform/core/quick_json_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/core/json_file.h"

namespace fl {
namespace {

using Json = nlohmann::json;

// nlohmann's == counts 1 (unsigned) and 1.0 (double) equal; a reader must not swap them.
::testing::AssertionResult SameDocument(const Json& a, const Json& b, const std::string& at) {
  // Types come first, so the comparisons below can rely on both sides being the same kind of
  // value; nlohmann keeps signed, unsigned and floating numbers as separate types.
  if (a.type() != b.type()) return ::testing::AssertionFailure() << at << ": types differ";
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    // nlohmann::json keeps object keys sorted, so both sides can be walked in step whatever order
    // the text had them in. The equal sizes keep ib from running past its end.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": keys differ";
      // The path grows on the way down, so a failure names its place, such as root.c.d or
      // root.a[1].
      if (auto same = SameDocument(*ia, *ib, at + "." + ia.key()); !same) return same;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (auto same = SameDocument(a[i], b[i], at + "[" + std::to_string(i) + "]"); !same) {
        return same;
      }
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_number_float()) {
    // Bitwise, so -0.0 and 0.0 differ.
    if (std::signbit(a.get<double>()) != std::signbit(b.get<double>()) ||
        a.get<double>() != b.get<double>()) {
      return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
    }
    return ::testing::AssertionSuccess();
  }
  // Strings, booleans, nulls and integers are left, and with the types known to be equal == is
  // exact for them.
  if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " vs " << b.dump();
  return ::testing::AssertionSuccess();
}

// kGivesUp covers both text that is not JSON and valid JSON that the quick reader leaves to
// nlohmann.
enum class Expect { kReads, kGivesUp };

TEST(QuickJsonReaderTest, ReadsWhatNlohmannReadsAndGivesUpOnTheRest) {
  struct Case {
    const char* text;
    Expect expect;
  };
  // The integers that must be read go up to the ends of the 64-bit ranges, 2^64 - 1 and -2^63; one
  // step past either is given up. A plain 0 is unsigned, -0 a signed integer and -0.0 a double,
  // and the type check tells them apart.
  const Case cases[] = {
      // documents it reads, which must match nlohmann's
      {R"({"b": 1, "a": [true, false, null], "c": {"d": "e"}})", Expect::kReads},
      {" \t\r\n[ ] ", Expect::kReads},
      {"{}", Expect::kReads},
      {R"("plain")", Expect::kReads},
      {R"(["\" \\ \/ \b \f \n \r \t"])", Expect::kReads},
      {R"(["\u0041\u00e9\u4e2d\ud83d\ude00\u0000"])", Expect::kReads},
      {"[\"\xc3\xa9 \xe4\xb8\xad \xf0\x9f\x98\x80 \xed\x9f\xbf \xf4\x8f\xbf\xbf\"]",
       Expect::kReads},
      {"[0, -0, 7, -7, 18446744073709551615, -9223372036854775808]", Expect::kReads},
      {"[0.5, -0.0, 1e3, 1E-3, 2.5e+2, 0.1, 3.4028235e38, 1.7976931348623157e308]", Expect::kReads},
      {R"({"a": 1, "a": [2]})", Expect::kReads},  // the last one stays
      // numbers nlohmann turns into doubles: the quick reader leaves them to it
      {"[18446744073709551616]", Expect::kGivesUp},
      {"[-9223372036854775809]", Expect::kGivesUp},
      {"[1e-400]", Expect::kGivesUp},
      // a byte-order mark nlohmann skips
      {"\xef\xbb\xbf{}", Expect::kGivesUp},
      // not JSON: both refuse
      {"", Expect::kGivesUp},
      {"[1,]", Expect::kGivesUp},
      {"{\"a\" 1}", Expect::kGivesUp},
      {"{\"a\": 1,}", Expect::kGivesUp},
      {"[01]", Expect::kGivesUp},
      {"[1.]", Expect::kGivesUp},
      {"[.5]", Expect::kGivesUp},
      {"[+1]", Expect::kGivesUp},
      {"[1e]", Expect::kGivesUp},
      {"[-]", Expect::kGivesUp},
      {"[1e999]", Expect::kGivesUp},
      {"[tru]", Expect::kGivesUp},
      {"[nulll]", Expect::kGivesUp},
      {"[] []", Expect::kGivesUp},
      {"// note\n[]", Expect::kGivesUp},
      {"[\"tab\there\"]", Expect::kGivesUp},
      {R"(["\x"])", Expect::kGivesUp},
      {R"(["\u12"])", Expect::kGivesUp},
      {R"(["\ude00"])", Expect::kGivesUp},
      {R"(["\ud83d"])", Expect::kGivesUp},
      {R"(["\ud83d\u0041"])", Expect::kGivesUp},
      {"[\"\xc0\xaf\"]", Expect::kGivesUp},          // overlong
      {"[\"\xe0\x80\xaf\"]", Expect::kGivesUp},      // overlong
      {"[\"\xed\xa0\x80\"]", Expect::kGivesUp},      // a surrogate
      {"[\"\xf4\x90\x80\x80\"]", Expect::kGivesUp},  // past U+10FFFF
      {"[\"\xe4\xb8\"]", Expect::kGivesUp},          // cut short
      {"[\"\x80\"]", Expect::kGivesUp},
      {"[\"open", Expect::kGivesUp},
      {"{\"a\": [1, 2}", Expect::kGivesUp},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto quick = ReadJsonQuickly(c.text);
    if (c.expect == Expect::kGivesUp) {
      // nlohmann is not asked here, since it accepts some of these rows, such as the one with the
      // byte-order mark, and throws on others.
      EXPECT_FALSE(quick);
      continue;
    }
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(quick);
    EXPECT_TRUE(SameDocument(*quick, Json::parse(c.text), "root"));
  }
}

TEST(QuickJsonReaderTest, GivesUpOnlyPastTheDepthLimit) {
  // nested(3) is [[[]]], so the argument is exactly the number of arrays open at the deepest
  // point.
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // The limit itself is still allowed; one level more is refused.
  EXPECT_TRUE(ReadJsonQuickly(nested(kMaxJsonDepth)));
  EXPECT_FALSE(ReadJsonQuickly(nested(kMaxJsonDepth + 1)));
  std::string error;
  // ParseJsonText must refuse the same depth and say why, so text given up for its nesting does
  // not get read there after all.
  EXPECT_FALSE(ParseJsonText(nested(kMaxJsonDepth + 1), error));
  EXPECT_NE(error.find("deeper than"), std::string::npos);
}

TEST(QuickJsonReaderTest, ReadsEveryDataFileAsNlohmannDoes) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(FL_SOURCE_DIR) / "data")) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    std::string error;
    const auto text = ReadDataFile(entry.path(), error);
    ASSERT_TRUE(text) << error;
    const auto quick = ReadJsonQuickly(*text);
    // Stricter than being valid JSON: a data file with a byte-order mark or an integer past 64
    // bits fails here, although nlohmann would read it.
    ASSERT_TRUE(quick);
    EXPECT_TRUE(SameDocument(*quick, Json::parse(*text), "root"));
    ++files;
  }
  // Without this, a wrong or empty data folder would pass with nothing compared.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace fl
