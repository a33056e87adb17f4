/*
 * Builds a briefing panel by hand and steps it through its life: choosing the text, fading in and
 * out, speaking and being removed. The side, mission number and language are static values that a
 * test sets before it calls Panel. Time passes only through the fixture's steps of 1/60 s, so the
 * timing tests add up frames from one check to the next. The panel is held by a reference that
 * turns false once the panel has been removed.
 */
#include "battle_ui/StartLevelText.h"

#include <gtest/gtest.h>

#include <string>

#include "battle_ui_fixture.h"
#include "localization/LocalizationText.h"
#include "platform/components/audio_service.h"
#include "platform/components/audio_source.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_label.h"
#include "state/SavedValues.h"

namespace battle_ui_test {
namespace {

// The audio output is silent, yet a source still reports whether it is playing, which is what
// Speaking relies on.
class BriefingTest : public ::testing::Test {
 protected:
  BriefingTest() { fl::AudioService::output = fl::AudioOutput::kSilent; }
  ~BriefingTest() override {
    initscript::fraction = 0;
    initscript::playinglevel = 0;
    SavedValues::_Language = 0;
  }

  LocalizationText* Word(const std::string& english, const std::string& japanese) {
    auto* holder = field_.world.CreateObject("Word")->Add<LocalizationText>();
    holder->_EnglishText = english;
    holder->_JapaneseText = japanese;
    return holder;
  }
  // The panel with three briefings per side; its label starts with the scene's own text.
  StartLevelText* Panel(float caszmizeni = 10.0f) {
    // Created unfinished so that the children and all fields are in place before
    // FinishConstruction lets the briefing start.
    fl::SceneObject* panel = field_.world.CreateUnfinished("Briefing", field_.canvas);
    panel_ = panel;
    auto* group = panel->Add<fl::CanvasGroup>();
    // Serves as a marker: when no briefing fits the side and mission, this text must still be
    // there.
    panel->Add<fl::UiLabel>()->text = "as the scene set it";
    auto* voice = panel->Add<fl::AudioSource>();
    fl::SceneObject* heading = field_.world.CreateUnfinished("Heading", panel);
    auto* heading_label = heading->Add<fl::UiLabel>();
    auto* briefing = panel->Add<StartLevelText>();
    briefing->_MissionText = heading_label;
    briefing->caszmizeni = caszmizeni;
    briefing->fadingGroup = group;
    briefing->voiceSource = voice;
    briefing->_LocalizedWordMission = Word("Mission", "ミッション");
    for (int n = 1; n <= 3; ++n) {
      const std::string number = std::to_string(n);
      briefing->_UsLocalizationTexts.emplace_back(Word("US " + number, "米軍 " + number));
      briefing->_GerLocalizationTexts.emplace_back(Word("DE " + number, "独軍 " + number));
    }
    field_.world.FinishConstruction(*panel);
    return briefing;
  }
  std::string Heading(const StartLevelText* b) const { return b->_MissionText->text; }
  std::string Text() const { return panel_->Get<fl::UiLabel>()->text; }
  float Opacity() const { return panel_->Get<fl::CanvasGroup>()->alpha; }
  bool Speaking() const { return panel_->Get<fl::AudioSource>()->IsPlaying(); }
  // Ask this first where the panel may have been removed: Text, Opacity and Speaking go through
  // panel_, and Heading through a component that lives on it.
  bool Gone() const { return !panel_; }

  BattleField field_;
  fl::Ref<fl::SceneObject> panel_;
};

TEST_F(BriefingTest, ShowsTheWordForMissionTheNumberAndTheSidesBriefingInTheLanguage) {
  // Mission n takes entry n - 1 of its side's list. With three entries, missions 0 and 4 fall
  // outside it, and side 2 has no list at all; the label then keeps its text while the heading
  // still shows the number.
  struct Case {
    int side, level, language;
    const char* heading;
    const char* text;
  } cases[] = {
      {0, 1, 0, "Mission 1", "US 1"},
      {1, 3, 0, "Mission 3", "DE 3"},
      {1, 2, 6, "ミッション 2", "独軍 2"},
      {0, 0, 0, "Mission 0", "as the scene set it"},  // opened without the mission list
      {1, 4, 0, "Mission 4", "as the scene set it"},
      {2, 1, 0, "Mission 1", "as the scene set it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << ", mission " << c.level);
    initscript::fraction = c.side;
    initscript::playinglevel = c.level;
    SavedValues::_Language = c.language;
    // Panels of earlier cases stay in the world; panel_ now refers to the newest one, so Text
    // reads the right label.
    const StartLevelText* briefing = Panel();
    field_.Step();
    EXPECT_EQ(Heading(briefing), c.heading);
    EXPECT_EQ(Text(), c.text);
  }
}

TEST_F(BriefingTest, FadesInHoldsFadesOutAndGoesWhileTheVoiceStartsAfterOneSecond) {
  initscript::playinglevel = 1;
  Panel();
  field_.Step();
  EXPECT_NEAR(Opacity(), 2.0f * kFrame, 1e-5f) << "from 0, rising 2 per second";
  // 30 frames in all: 0.5 s × 2 per second brings the opacity to 1.
  field_.Step(29);
  EXPECT_GE(Opacity(), 1.0f);
  EXPECT_FALSE(Speaking());
  field_.Step(31);  // 61 frames: past one second
  EXPECT_TRUE(Speaking());
  // 61 + 538 = 599 frames, 9.98 s. The 33 frames that follow lead to 632, or 10.53 s, by which
  // time the fade-out must be complete.
  field_.Step(9 * 60 - 2);  // just before 10 s
  EXPECT_GE(Opacity(), 1.0f);
  field_.Step(33);
  EXPECT_LE(Opacity(), 0.0f);
  field_.Step(2 * 60 - 10);  // 12.4 s
  EXPECT_FALSE(Gone());
  field_.Step(12);  // 12.6 s
  EXPECT_TRUE(Gone());
}

// Removal comes 2.5 s after the hold time, so a hold of 0 leaves the panel in place at 144 frames
// (2.4 s) and removes it by 156 (2.6 s). The 70 frames of the loop reach past the voice's start at
// one second.
TEST_F(BriefingTest, WithNoHoldTimeThePanelNeverShowsYetStillSpeaks) {
  initscript::playinglevel = 1;
  Panel(0.0f);
  for (int frame = 0; frame < 70; ++frame) {
    field_.Step();
    EXPECT_LE(Opacity(), 0.0f);
  }
  EXPECT_TRUE(Speaking());
  field_.Step(144 - 70);  // 2.4 s
  EXPECT_FALSE(Gone());
  field_.Step(12);
  EXPECT_TRUE(Gone());
}

TEST_F(BriefingTest, AVoiceLongerThanThePanelIsSpokenToItsEnd) {
  initscript::playinglevel = 1;
  StartLevelText* briefing = Panel();
  // Entry 0 belongs to mission 1. The text is swapped after construction but before the first
  // step, so the test depends on the briefing reading it no earlier than that.
  briefing->_UsLocalizationTexts[0]->_EnglishText =
      "Listen up, men. The Germans hold the fields ahead of us, and we are here to push them "
      "out. Take the flags along the road: every flag we hold brings in supplies for more "
      "troops. Keep moving and do not let them slip through to our line. Get one of our boys "
      "to their line, and this ground is ours. Good luck.";
  field_.Step(13 * 60);  // past the panel's usual removal at 12.5 s
  EXPECT_LE(Opacity(), 0.0f) << "the panel fades at its hold time as before";
  ASSERT_FALSE(Gone());
  EXPECT_TRUE(Speaking());
  // The limit of 3600 frames, one more minute, makes a panel that is never removed fail the next
  // check instead of looping forever.
  for (int frame = 0; frame < 60 * 60 && !Gone(); ++frame) field_.Step();
  EXPECT_TRUE(Gone()) << "removed once the voice is done";
}

}  // namespace
}  // namespace battle_ui_test
