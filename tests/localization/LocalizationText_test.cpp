/*
 * Checks how a label gets its phrase and font size from the saved language. The holder picks the
 * phrase by language index and computes the size as a percentage, taken from the font settings, of
 * a base size fixed at creation. Percentages and language are therefore set before the holder is
 * built, and later changes reach the label through UpdateText or by switching the object on again.
 * The last test runs the same path from JSON files through the resource store.
 */
#include "localization/LocalizationText.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "localization/register_localization.h"
#include "localization_test_support.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"
#include "platform/ui/register_ui.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_text.h"

namespace {

using localization_testing::LocalizationWorld;

// Each language's phrase is its code: "en", "fr", … "ru".
void FillWithCodes(LocalizationText& h) {
  // The order is the language index, 0 for English to 13 for Russian, and must match
  // kLanguageCodes.
  const std::array<std::string*, fl::kLanguageCount> texts = {
      &h._EnglishText,  &h._FrenchText,   &h._GermanText,  &h._PolskiText, &h._SpanishText,
      &h._ItalianoText, &h._JapaneseText, &h._CzechText,   &h._KoreanText, &h._ChineseText,
      &h._HindiText,    &h._ArabianText,  &h._TurkishText, &h._RussianText};
  for (int i = 0; i < fl::kLanguageCount; ++i) *texts[i] = fl::kLanguageCodes[i];
}

class LocalizationTextTest : public LocalizationWorld {
 protected:
  // A label of `font_size` driven by a holder that `configure` fills in before creation.
  LocalizationText& Holder(
      int font_size, const std::function<void(LocalizationText&)>& configure = FillWithCodes) {
    // The label gets its size before the object is finished, so the holder finds it there as its
    // base.
    fl::SceneObject* o = Build("Label", [&](fl::SceneObject& object) {
      object.Add<fl::UiLabel>()->fontSize = font_size;
      configure(*object.Add<LocalizationText>());
    });
    return *o->Get<LocalizationText>();
  }
  static fl::UiLabel& LabelOf(LocalizationText& holder) {
    return *holder.object().Get<fl::UiLabel>();
  }
};

TEST_F(LocalizationTextTest, FontSizeIsThePercentageOfTheBaseRoundedHalfToEven) {
  struct Case {
    int percent;
    int base;
    int expected;
  };
  // Rounding halves up would give 23, 17 and 39 for the 22.5, 16.5 and 38.5 here. In exact
  // arithmetic 85% of 30 is 25.5, which would go to the even 26, so the expected 25 fixes the
  // precision of the product as well.
  const Case cases[] = {
      {100, 33, 33}, {90, 25, 22},  // 22.5 goes to the even 22
      {50, 33, 16},                 // 16.5 goes to the even 16
      {110, 35, 38}, {85, 30, 25},  // the single-precision product lies just below 25.5
  };
  FontsSetup& fonts = Fonts();
  SetLanguage(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.base);
    fonts._SpanishTextSizePercent = c.percent;
    // Each case builds a new holder, because the base is read only once, at creation.
    EXPECT_EQ(LabelOf(Holder(c.base)).fontSize, c.expected);
  }
}

TEST_F(LocalizationTextTest, EachLanguageHasItsOwnPhraseAndPercentage) {
  FontsSetup& fonts = Fonts();
  const std::array<int*, fl::kLanguageCount> percents = {
      &fonts._EnglishTextSizePercent,  &fonts._FrenchTextSizePercent,
      &fonts._GermanTextSizePercent,   &fonts._PolskiTextSizePercent,
      &fonts._SpanishTextSizePercent,  &fonts._ItalianoTextSizePercent,
      &fonts._JapaneseTextSizePercent, &fonts._CzechTextSizePercent,
      &fonts._KoreanTextSizePercent,   &fonts._ChineseTextSizePercent,
      &fonts._HindiTextSizePercent,    &fonts._ArabianTextSizePercent,
      &fonts._TurkishTextSizePercent,  &fonts._RussianTextSizePercent};
  // With a base of 100 the sizes run from 101 to 114, all different, so two swapped languages
  // would show. Polish, index 3, gives 104.
  for (int i = 0; i < fl::kLanguageCount; ++i) *percents[i] = 101 + i;
  LocalizationText& holder = Holder(100);
  for (int i = 0; i < fl::kLanguageCount; ++i) {
    SavedValues::_Language = i;
    // The one holder is updated fourteen times; sizes computed from the previous result instead of
    // the base would drift away from 101 + i.
    holder.UpdateText();
    EXPECT_EQ(holder.GetLocalizedWord(), fl::kLanguageCodes[i]);
    EXPECT_EQ(LabelOf(holder).text, fl::kLanguageCodes[i]);
    EXPECT_EQ(LabelOf(holder).fontSize, 101 + i);
    EXPECT_EQ(fl::UiText::language(), i);  // the toolkit shapes in the language shown
  }
}

TEST_F(LocalizationTextTest, ALabelFollowsALanguageChangeWhenSwitchedOnAgain) {
  FontsSetup& fonts = Fonts();
  fonts._EnglishTextSizePercent = 150;
  fonts._CzechTextSizePercent = 50;
  // 150% of 40 gives 60 now, and 50% of 40 must give 20 later; halving the 60 on show would give
  // 30.
  LocalizationText& holder = Holder(40);
  EXPECT_EQ(LabelOf(holder).text, "en");
  EXPECT_EQ(LabelOf(holder).fontSize, 60);

  // Writing the static notifies nobody; a holder reads it when it is next asked or updated.
  SavedValues::_Language = 7;
  EXPECT_EQ(holder.GetLocalizedWord(), "cs");  // words follow at once …
  EXPECT_EQ(LabelOf(holder).text, "en");       // … a label that stays on does not
  Reactivate(holder.object());
  EXPECT_EQ(LabelOf(holder).text, "cs");
  EXPECT_EQ(LabelOf(holder).fontSize, 20);  // from the base read at creation, not from 60
}

TEST_F(LocalizationTextTest, AnIndexOutsideTheTableGivesNoWordAndLeavesTheLabel) {
  Fonts()._EnglishTextSizePercent = 50;
  LocalizationText& holder = Holder(40);
  // One below and one past the valid range of 0 to 13. The label keeps the "en" and 20 it got at
  // creation, and the toolkit keeps English.
  for (int index : {-1, 14}) {
    SCOPED_TRACE(index);
    SavedValues::_Language = index;
    EXPECT_EQ(holder.GetLocalizedWord(), "");
    holder.UpdateText();
    EXPECT_EQ(LabelOf(holder).text, "en");
    EXPECT_EQ(LabelOf(holder).fontSize, 20);
    EXPECT_EQ(fl::UiText::language(), 0);
  }
}

TEST_F(LocalizationTextTest, AnEmptyPhraseShowsEmptyWithoutFallingBackToEnglish) {
  SetLanguage(3);
  // Only the English phrase is filled in, so the Polish one, index 3, is empty.
  LocalizationText& holder = Holder(30, [](LocalizationText& h) { h._EnglishText = "Hello"; });
  EXPECT_EQ(holder.GetLocalizedWord(), "");
  EXPECT_EQ(LabelOf(holder).text, "");
}

TEST_F(LocalizationTextTest, AManualSizeIsTheBaseWhateverTheLabelHad) {
  Fonts()._GermanTextSizePercent = 50;
  SetLanguage(2);
  // 50% of the manual 40 is 20; the label's own 12 would have given 6.
  LocalizationText& holder = Holder(12, [](LocalizationText& h) {
    FillWithCodes(h);
    h._ManualSize = true;
    h._DefaultTextSize = 40;
  });
  EXPECT_EQ(LabelOf(holder).fontSize, 20);
}

TEST_F(LocalizationTextTest, WithoutSettingsTheTextChangesAndTheSizeStays) {
  SetLanguage(13);
  // Fonts() is not called here, so there is no percentage to apply and the label's 27 stays.
  LocalizationText& holder = Holder(27);
  EXPECT_EQ(LabelOf(holder).text, "ru");
  EXPECT_EQ(LabelOf(holder).fontSize, 27);
}

TEST_F(LocalizationTextTest, AHolderWithoutALabelIsAWordAndCanBeGivenOne) {
  Fonts();
  SetLanguage(9);
  fl::SceneObject* o = Build(
      "Word", [](fl::SceneObject& object) { FillWithCodes(*object.Add<LocalizationText>()); });
  auto& word = *o->Get<LocalizationText>();
  // With no label on the object the update has nothing to write to, and the word must still be
  // readable afterwards.
  word.UpdateText();
  EXPECT_EQ(word.GetLocalizedWord(), "zh");

  auto* label = world_.CreateObject("Other")->Add<fl::UiLabel>();
  // Without a label of its own the holder has no size to read, so the base for the label passed in
  // is given by hand.
  word._DefaultTextSize = 30;
  word.LocalizedWord(label);
  EXPECT_EQ(label->text, "zh");
  EXPECT_EQ(label->fontSize, 30);
}

// A scene object written as data takes the phrase table's texts and the label's size.
TEST_F(LocalizationTextTest, APhraseOfTheTableFillsEveryLanguage) {
  namespace fs = std::filesystem;
  // mkdtemp writes the generated name over the X characters, so the pattern has to be a writable
  // array.
  char pattern[] = "/tmp/fl-loc-XXXXXX";
  const fs::path root = mkdtemp(pattern);
  const auto write = [&](const std::string& path, const std::string& text) {
    // An ofstream does not create missing folders, so the parents are made first.
    fs::create_directories((root / path).parent_path());
    std::ofstream(root / path) << text;
  };
  // Builds one table row with a distinct text for each language: "en": "w-en", "fr": "w-fr" and so
  // on.
  std::string cells;
  for (std::string_view code : fl::kLanguageCodes) {
    cells += std::string(cells.empty() ? "" : ", ") + "\"" + std::string(code) + "\": \"w-" +
             std::string(code) + "\"";
  }
  write("text/words.json", "{\"word\": {" + cells + "}}");
  write("scenes/build.json", R"({"scenes": ["main"]})");
  write("scenes/main.json", R"({"objects": [{"name": "Label", "components": [
      {"type": "UiLabel", "fields": {"fontSize": 44}},
      {"type": "LocalizationText", "fields": {"_Phrase": {"phrase": "word"}}}]}]})");
  // The scene names its components by type, so both sets of types are registered before it is
  // loaded.
  fl::RegisterUiComponents(fl::TypeTable::Get());
  RegisterLocalizationTypes(fl::TypeTable::Get());
  // Set before the load, since the holder sizes its label on creation: 50% of 44 is 22.
  Fonts()._ArabianTextSizePercent = 50;
  SetLanguage(11);

  fl::ResourceStore store(root);
  fl::LoadErrors errors;
  ASSERT_TRUE(store.LoadProject(errors));
  ASSERT_TRUE(fl::LoadSceneNow(world_, store, {0}, errors))
      << (errors.empty() ? "" : errors[0].Describe());
  auto* holder = world_.Find("Label")->Get<LocalizationText>();
  ASSERT_NE(holder, nullptr);
  // The first and last languages show that the whole row was spread over the fields, not just the
  // language in use.
  EXPECT_EQ(holder->_EnglishText, "w-en");
  EXPECT_EQ(holder->_RussianText, "w-ru");
  EXPECT_EQ(LabelOf(*holder).text, "w-ar");
  EXPECT_EQ(LabelOf(*holder).fontSize, 22);
  fs::remove_all(root);
}

}  // namespace
