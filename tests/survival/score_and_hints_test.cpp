/*
 * Covers the two screens around a survival run: the defeat screen that pays out the score, and the
 * hint pages that lead into the run. DefeatScore creates a new defeat screen for each score and
 * lets one frame process it, then reads the static money and high score. Hints builds three pages
 * with a button and a caption, turns them through ShowNextHint, and uses simulated time to check
 * the delays.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle_ui/fadeinscript.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "survival/DefeatHighscoreSetter.h"
#include "survival/HintManager.h"
#include "survival_world.h"

namespace {

using survival_testing::kFrame;
using survival_testing::SurvivalField;

class DefeatScore : public SurvivalField {
 protected:
  // The defeat screen turns on with the run's score.
  void Defeat(int score) {
    waves_->_Score = score;
    world_.CreateObject("DefeatScreen")->Add<DefeatHighscoreSetter>();
    world_.Frame(kFrame);
  }
};

TEST_F(DefeatScore, ATenthOfTheScoreIsPaidRoundedHalfToEven) {
  struct Case {
    int score, paid;
  };
  // Ties go to the even number: 1.5 and 2.5 both pay 2, and 3.5 pays 4. The last case shows single
  // precision at work: floats near 214748364.7 are 16 apart, and the nearest is 214748368.
  for (const Case c : {Case{0, 0}, Case{15, 2}, Case{25, 2}, Case{35, 4}, Case{230, 23},
                       Case{2147483647, 214748368}}) {
    // Each payout adds to the static money, so it is set again for every case.
    initscript::plmoney = 100;
    Defeat(c.score);
    EXPECT_EQ(initscript::plmoney, 100 + c.paid) << "score " << c.score;
  }
}

TEST_F(DefeatScore, TheRewardIsLoggedAndMoneyNeverWraps) {
  std::vector<std::string> lines;
  fl::log::SetSink([&](fl::log::Level, std::string_view line) { lines.emplace_back(line); });
  // Leaves room for 5 of the 23 due. The money stops at the maximum, yet the log still names the
  // full 23.
  initscript::plmoney = 2147483647 - 5;
  Defeat(230);
  // The sink refers to the local list, so it is removed before that list goes away.
  fl::log::SetSink(nullptr);
  EXPECT_EQ(initscript::plmoney, 2147483647);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("23 money received"), std::string::npos) << lines.back();
}

TEST_F(DefeatScore, OnlyABetterScoreBecomesTheHighScore) {
  struct Case {
    int best, score, kept;
  };
  // Below, equal to and just above the best score: a tie keeps the old value.
  for (const Case c : {Case{500, 0, 500}, Case{500, 500, 500}, Case{500, 501, 501}}) {
    initscript::_SurvivalHighscore = c.best;
    Defeat(c.score);
    EXPECT_EQ(initscript::_SurvivalHighscore, c.kept) << "best " << c.best << ", " << c.score;
  }
}

class Hints : public SurvivalField {
 protected:
  Hints() {
    for (int i = 0; i < 3; ++i) {
      fl::SceneObject* page = world_.CreateObject("Page" + std::to_string(i));
      page->SetActive(false);
      pages_.push_back(page);
    }
    button_ = world_.CreateObject("Okay");
    caption_ = world_.CreateObject("Caption");
    hints_ = world_.CreateObject("HintScreen")->Add<HintManager>();
    for (fl::SceneObject* p : pages_) hints_->_Hints.push_back(p);
    hints_->_OkayButton = button_;
    hints_->_QuickTutorialText = caption_;
    // Records scene requests instead of loading scenes, so a test can see when the run would
    // start.
    world_.SetSceneLoader([this](fl::World&, const fl::SceneRequest& r) { loads_.push_back(r); });
    // Both flags are static and are changed by the last page, so they start at the opposite values
    // here.
    initscript::canleave = true;
    fadeinscript::aktivovano = false;
    // The first frame lets the hint screen start and show page 0, after the fields above have been
    // filled in.
    world_.Frame(kFrame);
  }

  // Returns the index of the active page, the highest one if several are on, or -1 if none is.
  int Shown() const {
    int shown = -1;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      if (pages_[i]->active_self()) shown = static_cast<int>(i);
    }
    return shown;
  }

  std::vector<fl::SceneObject*> pages_;
  fl::SceneObject* button_ = nullptr;
  fl::SceneObject* caption_ = nullptr;
  HintManager* hints_ = nullptr;
  std::vector<fl::SceneRequest> loads_;
};

TEST_F(Hints, PagesTurnNoFasterThanOnceASecond) {
  EXPECT_EQ(Shown(), 0);
  hints_->ShowNextHint();  // too soon after the screen opened
  EXPECT_EQ(Shown(), 0);
  Run(1.1f);
  hints_->ShowNextHint();
  // Follows the accepted turn without any time passing, so it must be ignored and page 1 stays.
  hints_->ShowNextHint();
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(button_->active_self());
}

TEST_F(Hints, TheLastPageFadesOutAndStartsTheRunTwoSecondsLater) {
  Run(1.1f);
  hints_->ShowNextHint();
  Run(1.1f);
  hints_->ShowNextHint();
  EXPECT_EQ(Shown(), 2);
  EXPECT_FALSE(button_->active_self());
  EXPECT_FALSE(caption_->active_self());
  EXPECT_FALSE(initscript::canleave);
  EXPECT_TRUE(fadeinscript::aktivovano);
  Run(1.8f);
  EXPECT_TRUE(loads_.empty());
  // Brings the wait to 2.2 seconds. The check before it, at 1.8, shows that the scene is not
  // requested early.
  Run(0.4f);
  ASSERT_EQ(loads_.size(), 1u);
  EXPECT_EQ(std::get<std::string>(loads_[0].scene), "scenaSURVIVAL");
}

}  // namespace
