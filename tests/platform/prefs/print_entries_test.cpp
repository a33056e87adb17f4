/*
 * Prints a store into memory and compares the whole text with the expected lines.
 */
#include "platform/prefs/print_entries.h"

#include "prefs_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace fl {
namespace {

std::string Printed(const PreferenceStore& store) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = ::open_memstream(&buffer, &size);
  PrintEntries(store, out);
  // The buffer and size are only settled once the stream is flushed or closed, so this comes
  // before they are read; the buffer is then ours to free.
  std::fclose(out);
  std::string text(buffer, size);
  std::free(buffer);
  return text;
}

TEST(PrintEntriesTest, OneLinePerEntrySortedByKey) {
  prefs_testing::TempFolder folder;
  auto store = PreferenceStore::Open(folder / "prefs.txt");
  EXPECT_EQ(Printed(store), "");

  store.SetString("PlayerName", "");
  store.SetFloat("difficulty", 2.5f);
  store.SetFloat("tenth", 0.1f);
  store.SetInt("Money", -3);
  // Tab and newline must come out escaped, or this entry would spread over extra columns and
  // lines.
  store.SetString("note", "two\tparts\non two lines");
  EXPECT_EQ(Printed(store),
            "Money\tint\t-3\n"
            "PlayerName\tstring\t\n"
            "difficulty\tfloat\t2.5\n"
            "note\tstring\ttwo\\tparts\\non two lines\n"
            "tenth\tfloat\t0.1\n");
}

}  // namespace
}  // namespace fl
