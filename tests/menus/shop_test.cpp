// The unit shop on the barracks: locked icons, the refusal, the purchase screen and buying.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "barracks_fixture.h"
#include "localization/LocalizationText.h"
#include "menus/BarracksUnlockUnits.h"
#include "menus/BuyingUnitScript.h"
#include "menus/troop_slots.h"
#include "platform/core/type_table.h"
#include "platform/data/resource_store.h"
#include "platform/data/text_table.h"
#include "state/SaveGame.h"
#include "state/SavedValues.h"

namespace menus_test {
namespace {

// Stands in for the menu controller: counts the money refreshes it is asked for.
class MoneyLabels : public fl::Behaviour {
 public:
  // Reached by its registered name, so the count shows whether the shop really asked for a
  // refresh.
  void MoneyUpdate() { ++refreshes; }
  int refreshes = 0;
};

// Adds the shop to the barracks screen: kinds 4 to 8 get a shaded, buyable icon, and a hidden
// purchase screen and refusal label stand beside them. A test sets money, side and owned kinds in
// initscript first, then calls Build, then taps icons or calls the purchase script directly.
class ShopTest : public BarracksTest {
 protected:
  // Hides the base class's function of the same name, so the base registration has to be called by
  // hand.
  static void SetUpTestSuite() {
    BarracksTest::SetUpTestSuite();
    // The purchase script is given the manager as a plain scene object, so MoneyUpdate has to be
    // in the type table to be found on it.
    fl::TypeTable::Get()
        .Type<MoneyLabels>("ShopTestMoneyLabels")
        .Operation("MoneyUpdate", &MoneyLabels::MoneyUpdate);
  }

  void Build() {
    manager = world.CreateObject("manager")->Add<MoneyLabels>();
    // Left unfinished and inactive while its script is wired up; Finish runs further down, once
    // the fields are filled.
    buy_screen = world.CreateUnfinished("doyoubuymenu", canvas);
    buy_screen->SetActive(false);
    refusal = Element("notenoughmoney", {960, 300}, {600, 80}, canvas);
    // The label starts fully transparent, and the tests read its alpha to learn whether a refusal
    // was shown.
    refusal->Add<fl::UiLabel>()->color.a = 0.0f;
    Finish(refusal);
    // The callback runs while BuildScreen is adding the icons, so `screen` must already be set by
    // then. Kinds below 4 are not for sale and get no shop script; kind 4 goes to shops[0] and
    // kind 8 to shops[4].
    BuildScreen([this](fl::SceneObject& icon, int kind) {
      if (kind < 4) return;
      auto* shop = icon.Add<BarracksUnlockUnits>();
      shop->buttonindex = kind;
      shop->myshade = world.CreateUnfinished("shade", &icon);
      shop->notenoughmoney = refusal;
      shop->barracksmenu = screen;
      shop->doyoubuymenu = buy_screen;
      shops[kind - 4] = shop;
    });
    buying = buy_screen->Add<BuyingUnitScript>();
    buying->buyingmenu = buy_screen;
    buying->barracksmenu = screen;
    buying->manager = &manager->object();
    buying->BuymenuimgGO = world.CreateUnfinished("picture", buy_screen);
    buying->BuymenuimgGO->Add<fl::UiImage>();
    buying->costtext = Label("cost", buy_screen);
    buying->costtextbg = Label("costbg", buy_screen);
    buying->unitnametext = Label("question", buy_screen);
    buying->unitnametextbg = Label("questionbg", buy_screen);
    buying->plmoneytext = Label("money", buy_screen);
    fl::AssetRef* us[] = {&buying->US4, &buying->US5, &buying->US6, &buying->US7, &buying->US8};
    fl::AssetRef* ger[] = {&buying->GER4, &buying->GER5, &buying->GER6, &buying->GER7,
                           &buying->GER8};
    const char* names[] = {"Machine gunner", "Commander", "Medic", "Air support", "Tank"};
    // Index i stands for kind i + 4 in the pictures and the words alike: i = 2 gives "us6", "ger6"
    // and "Medic". Changing the order of names would put the wrong name in the question.
    for (int i = 0; i < 5; ++i) {
      *us[i] = {"picture", "us" + std::to_string(i + 4)};
      *ger[i] = {"picture", "ger" + std::to_string(i + 4)};
      buying->_LocalizedWords.push_back(Word(names[i]));
    }
    buying->_QuestionWord = Word("Buy {0}?");
    Finish(buy_screen);
    Step();
  }
  // Parents the word to buy_screen, so Build has to create that screen before it asks for words.
  LocalizationText* Word(const std::string& english) {
    fl::SceneObject* o = world.CreateUnfinished("word", buy_screen);
    auto* word = o->Add<LocalizationText>();
    word->_EnglishText = english;
    return word;
  }
  // Valid for kinds 4 to 8, the ones that have an entry in shops.
  bool Shaded(int kind) const { return shops[kind - 4]->myshade->active_self(); }
  // Asks for both halves of the swap: the purchase screen is on and the barracks is off.
  bool Buying() const { return buy_screen->active_self() && !screen->active_self(); }
  float RefusalAlpha() const { return refusal->Get<fl::UiLabel>()->color.a; }

  MoneyLabels* manager = nullptr;
  fl::SceneObject* buy_screen = nullptr;
  fl::SceneObject* refusal = nullptr;
  BarracksUnlockUnits* shops[5] = {};
  BuyingUnitScript* buying = nullptr;
};

// The pairs sit on both sides of a price: 149 is refused and 150 accepted for kind 4, 999 and 1000
// likewise for kind 8. A negative purse is refused as well.
TEST_F(ShopTest, ATapOnALockedIconOpensThePurchaseOnlyWithEnoughMoney) {
  struct Case {
    int money;
    int kind;
    bool opens;
  } cases[] = {{149, 4, false}, {150, 4, true}, {999, 8, false}, {1000, 8, true}, {-5, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << " money, kind " << c.kind);
    initscript::plmoney = c.money;
    Build();
    ASSERT_TRUE(Shaded(c.kind));
    Tap(IconAt(c.kind));
    EXPECT_EQ(Buying(), c.opens);
    EXPECT_EQ(RefusalAlpha(), c.opens ? 0.0f : 1.0f);
    EXPECT_EQ(initscript::plmoney, c.money) << "nothing is taken before the purchase";
    world.Destroy(screen);
    world.Destroy(buy_screen);
    world.Destroy(refusal);
    // Lets the destroyed screens go before the next case builds new ones under the same names.
    Step();
  }
}

// Follows one purchase through memory, the store and the screen: 1000 money less the price of 1000
// leaves 0, and the American flag for kind 8 is set while the German one stays 0.
TEST_F(ShopTest, BuyingWithExactlyThePriceLeavesNothingAndUnlocksOnlyThatSide) {
  initscript::plmoney = 1000;
  Build();
  Tap(IconAt(8));
  ASSERT_TRUE(Buying());
  EXPECT_EQ(buying->costtext->text, "1000");
  EXPECT_EQ(buying->costtextbg->text, "1000");
  EXPECT_EQ(buying->unitnametext->text, "Buy Tank?");
  EXPECT_EQ(buying->unitnametextbg->text, "Buy Tank?");
  EXPECT_EQ(buying->plmoneytext->text, "1000");
  EXPECT_EQ(buying->Buymenuimg->picture.name, "us8");
  buying->YesBuy();
  EXPECT_EQ(initscript::plmoney, 0);
  EXPECT_EQ(initscript::USsold8unlocked, 1);
  EXPECT_EQ(initscript::GERsold8unlocked, 0);
  // The fallback of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(store().GetInt("MoneyKey", -1), 0);
  EXPECT_EQ(store().GetInt("USsold8unlockedKey", -1), 1);
  EXPECT_EQ(manager->refreshes, 1);
  EXPECT_FALSE(buy_screen->active_self());
  ASSERT_TRUE(screen->active_self());
  EXPECT_FALSE(Shaded(8)) << "the bought icon loses its shade";
  // The drag shows that the bought icon can now be equipped, not merely that its shade has gone.
  DragTo(IconAt(8), SlotAt(4));
  EXPECT_EQ(initscript::UStroop4, 8);

  initscript::fraction = 1;
  // Switching the screen off and on makes the icons read the side again, so the shade returns for
  // the side that has not paid.
  screen->SetActive(false);
  screen->SetActive(true);
  EXPECT_TRUE(Shaded(8)) << "the Wehrmacht has not bought it";
}

TEST_F(ShopTest, CancellingOrTappingAnOwnedIconChangesNothing) {
  initscript::plmoney = 400;
  initscript::USsold5unlocked = 1;
  Build();
  EXPECT_FALSE(Shaded(5));
  Tap(IconAt(5));
  EXPECT_FALSE(Buying());
  // Kind 6 costs 300, so 400 is enough to open the purchase screen.
  Tap(IconAt(6));
  ASSERT_TRUE(Buying());
  buying->NotBuy();
  EXPECT_EQ(initscript::plmoney, 400);
  EXPECT_EQ(initscript::USsold6unlocked, 0);
  // Cancelling leaves the offered kind in buyingunit; it is not reset to 0.
  EXPECT_EQ(initscript::buyingunit, 6);
  EXPECT_EQ(manager->refreshes, 1);
  EXPECT_TRUE(screen->active_self());
  EXPECT_TRUE(Shaded(6));
}

// YesBuy is called without a tap first, so it must check ownership, price and kind again itself.
// Kind 7 is refused with 499 in hand, kind 0 names nothing to buy, and in each case the money and
// the flag stay as they were set.
TEST_F(ShopTest, AConfirmationThatNoLongerHoldsTakesNoMoney) {
  struct Case {
    const char* what;
    int money, kind, bought;
  } cases[] = {
      {"already owned", 5000, 7, 1},
      {"money short", 499, 7, 0},
      {"no kind offered", 5000, 0, 0},
      {"a negative purse", -100, 4, 0},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    initscript::plmoney = c.money;
    initscript::USsold7unlocked = c.bought;
    initscript::buyingunit = c.kind;
    buying->YesBuy();
    EXPECT_EQ(initscript::plmoney, c.money);
    EXPECT_EQ(initscript::USsold7unlocked, c.bought);
  }
}

TEST_F(ShopTest, TheQuestionPutsTheNameWhereTheLanguagePutsIt) {
  initscript::plmoney = 300;
  initscript::fraction = 1;
  Build();
  // Set after Build but before the tap, because the question is put together when the purchase
  // screen opens. Word 2 belongs to kind 6, and language 4 reads the Spanish text.
  buying->_QuestionWord->_SpanishText = "¿Comprar {0}?";
  buying->_LocalizedWords[2]->_SpanishText = "Médico";
  SavedValues::_Language = 4;
  Tap(IconAt(6));
  ASSERT_TRUE(Buying());
  EXPECT_EQ(buying->unitnametext->text, "¿Comprar Médico?");
  EXPECT_EQ(buying->costtext->text, "300");
  EXPECT_EQ(buying->Buymenuimg->picture.name, "ger6");
  SavedValues::_Language = 0;
}

// The game's own question: every language places the name itself, once, inside its own marks.
TEST(ShopQuestion, EveryLanguageCarriesTheNameOnceWithinItsOwnMarks) {
  fl::ResourceStore store(std::filesystem::path(FL_SOURCE_DIR) / "data");
  fl::LoadErrors errors;
  const auto phrases = fl::ReadTextTables(store, errors);
  ASSERT_TRUE(errors.empty()) << errors.front().Describe();
  const auto question = phrases.find("shop.question");
  ASSERT_NE(question, phrases.end());
  const std::string placeholder = BuyingUnitScript::kNamePlaceholder;
  for (const std::string& text : question->second.texts) {
    const auto at = text.find(placeholder);
    ASSERT_NE(at, std::string::npos) << text;
    // Searching from at + 1 finds a second placeholder anywhere after the start of the first.
    EXPECT_EQ(text.find(placeholder, at + 1), std::string::npos) << text;
  }
  struct Mark {
    int language;
    std::string starts, ends;
  } marks[] = {{0, "Buy ", "?"}, {4, "¿", "?"}, {6, "", "？"}, {9, "", "？"}, {11, "", "؟"}};
  // The comparison is by bytes, so the full-width ？ and the Arabic ؟ do not match an ASCII
  // question mark; a translation ending in the wrong one fails.
  for (const Mark& m : marks) {
    const std::string& text = question->second.texts[m.language];
    EXPECT_TRUE(text.starts_with(m.starts) && text.ends_with(m.ends)) << text;
  }
}

}  // namespace
}  // namespace menus_test
