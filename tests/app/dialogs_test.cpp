/*
 * Opens the shared dialogs through their SetActive calls, drives them with taps, the back key and
 * simulated time, and checks what the player would see and what was stored. The fixture starts the
 * game in its constructor, so a test's body can use the player, the panels and the engine at once.
 * Stack() gives the live list of open panels, the latest opened last, which several tests compare
 * whole to catch a leftover or a missing entry.
 */
#include "app/game_fixture.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "foundation/db_mgr.h"
#include "ui/common/ui_active_mgr.h"
#include "ui/common/ui_goods_empty_popup.h"
#include "ui/common/ui_loading_panel.h"
#include "ui/common/ui_one_popup.h"
#include "ui/common/ui_popup.h"
#include "ui/common/ui_small_loading.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/common/ui_system_comment_popup.h"
#include "ui/common/ui_title_popup.h"
#include "ui/growth/ui_new_soldier_popup.h"
#include "ui/growth/ui_soldier_status.h"
#include "widgets/sprite.h"
#include "widgets/text_table.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public GameFixture {
protected:
    DialogsTest() { Start(); }

    static const std::vector<UIBase*>& Stack() { return UIActiveMgr::Instance().UIActiveStack; }
};

TEST_F(DialogsTest, AScreenHasOneEntryOnTheStackAndRemovesOnlyThat) {
    UIPopup& question = *Ui().Popup;
    UIOnePopup& message = *Ui().OnePopup;
    question.SetActive(true, "Once");
    question.SetActive(true, "Twice");
    message.SetActive(true, "Above");
    EXPECT_THAT(Stack(), ElementsAre(&question, &message));

    question.SetActive(false);
    // The second close finds no entry of its own. Were closing to pop the top of the stack, it
    // would take the message away here.
    question.SetActive(false);
    EXPECT_THAT(Stack(), ElementsAre(&message));
    EXPECT_TRUE(message.Active());
}

TEST_F(DialogsTest, TheBackKeyWalksTheStackAndWaitsForTheSpinner) {
    Ui().Popup->SetActive(true, "Below");
    Ui().OnePopup->SetActive(true, "First", "Second");
    Ui().SmallLoading->SetActive(true);
    // With the spinner up, the key must not even turn the message to its second text. Once it is
    // gone, one press turns the text, the next closes the message and the last closes the question
    // below.
    PressBack();
    EXPECT_EQ(TextOf("One Panel/Message Label"), "First");

    Ui().SmallLoading->SetActive(false);
    PressBack();
    EXPECT_TRUE(Ui().OnePopup->Active());
    EXPECT_EQ(TextOf("One Panel/Message Label"), "Second");
    PressBack();
    EXPECT_THAT(Stack(), ElementsAre(Ui().Popup.get()));
    PressBack();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(Ui().Popup->Active());
}

TEST_F(DialogsTest, TheBackKeyOnARevealOverTheSoldierSheetBringsTheSheetsFigureBack) {
    const auto soldier = Player().Soldier.front();
    Ui().SoldierStatus->SetActive(true, false, soldier);
    // The figure is put away first, so that it can be seen at the end only if closing the reveal
    // brought it back.
    Ui().SoldierStatus->SetActive_DummySoldier(false);
    Ui().NewSoldierPopup->SetActive(true, true, true, soldier);
    PressBack();
    EXPECT_FALSE(Ui().NewSoldierPopup->IsActive());
    EXPECT_TRUE(Ui().SoldierStatus->Active());
    EXPECT_TRUE(Shown("Soldier Status Group Panel/Dummy_Soldier"));
    EXPECT_THAT(Stack(), ElementsAre(Ui().SoldierStatus.get()));
}

TEST_F(DialogsTest, TheBackKeyOnTheLanguageMessageStoresTheLanguageAndQuits) {
    // Only the pending choice is set here; the stored language must follow when the message is
    // dismissed.
    Player().Temp_Change_Language = Language::FI;
    Ui().OnePopup->SetActive(true, "Restart", "", UiYesNoPopupType::ApplicationQuit);
    PressBack();
    EXPECT_EQ(Player().m_Language, Language::FI);
    EXPECT_TRUE(engine->QuitRequested());
}

TEST_F(DialogsTest, TheQuestionShowsASalesPriceAndYesPaysIt) {
    const auto soldier = Player().Soldier.front();
    const int price = soldier->DB->BuyHonorPrice();
    const BigInteger before = Player().m_Honor_New;
    Ui().Popup->SetActive(true, "Sell?", soldier, UiYesNoPopupType::SoldierSell);
    EXPECT_EQ(TextOf("Popup Panel/SellPriceLabel"), "+ " + std::to_string(price));
    TapOn("Popup Panel/Yes Sprite");
    EXPECT_EQ(Player().m_Honor_New, before + price);
    EXPECT_FALSE(Ui().Popup->Active());

    // The same dialog has just shown a sale, so this also checks that the price does not linger
    // from one question to the next.
    Ui().Popup->SetActive(true, "Hire?", soldier, UiYesNoPopupType::SoldierBuy);
    EXPECT_FALSE(Shown("Popup Panel/SellPrice"));
}

TEST_F(DialogsTest, APaidRefreshWithoutTheCaratKeepsTheOffersAndCloses) {
    Player().m_Carat_New = 99;
    // A copy, so that offers replaced by the refresh would differ from it. The balance above is
    // too low to pay for one.
    const auto offers = Player().SoldierBuy;
    Ui().Popup->SetActive(true, "Refresh?", nullptr, UiYesNoPopupType::RefreshSoldierList);
    TapOn("Popup Panel/Yes Sprite");
    EXPECT_EQ(Player().SoldierBuy, offers);
    EXPECT_EQ(TextOf("System Comment Popup Panel/Message Label"), DBMgr::GetText("1000000015"));
    EXPECT_FALSE(Ui().Popup->Active());
}

TEST_F(DialogsTest, ASecondToastStaysItsOwnTwoSeconds) {
    UISystemCommentPopup& toast = *Ui().SystemCommentPopup;
    toast.SetActive(true, "First");
    Advance(1.5f);
    toast.SetActive(true, "Second");
    // This is 3.4 seconds after the first toast and 1.9 after the second: a timer left from the
    // first would have closed it or begun to shrink it by now. At 2.2 seconds the second has had
    // its time and must be gone.
    Advance(1.9f);
    EXPECT_EQ(TextOf("System Comment Popup Panel/Message Label"), "Second");
    EXPECT_EQ(FindObject("System Comment Popup Panel/BGObj").scale.x, 1);
    Advance(0.3f);
    EXPECT_FALSE(toast.Active());
}

TEST_F(DialogsTest, TheCoverReportsWhenItIsWholeAndOutlastsAnEarlierShrinking) {
    UILoadingPanel& cover = *Ui().Loading;
    cover.SetActive(false);
    // Stops partway through the shrinking, so that the cover is reopened while that is still under
    // way. Growing then has to take its own time, with the report coming between 0.7 and 0.9
    // seconds, and exactly once.
    Advance(0.4f);
    int covered = 0;
    cover.SetActive(true, true, [&covered] { ++covered; });
    Advance(0.7f);
    EXPECT_EQ(covered, 0);
    Advance(0.2f);
    EXPECT_EQ(covered, 1);

    cover.SetActive(false);
    Advance(0.7f);
    EXPECT_TRUE(cover.Active());
    Advance(0.2f);
    EXPECT_FALSE(cover.Active());
}

TEST_F(DialogsTest, AnAdFreePlayerGetsTheOfferedBoostAtOnceButNotTwice) {
    UISystemADCommentPopup& prompt = *Ui().SystemADCommentPopup;
    Player().m_AdFree = true;
    prompt.SetActive(1, true);
    PressBack();
    EXPECT_FALSE(prompt.Active());
    // The back key must end at the prompt; going on to the main screen would have brought up the
    // question whether to quit.
    EXPECT_FALSE(Ui().Popup->Active());

    prompt.SetActive(2, true);
    TapOn("System AD Comment Popup Panel/AD Sprite");
    EXPECT_TRUE(Player().GoldUp_Skill_Use);
    EXPECT_FALSE(Player().SpeedUp_Skill_Use);
    EXPECT_FALSE(prompt.Active());

    // The boost from the first tap is still running, so this tap must be refused with a toast. The
    // order of the two offers matters.
    prompt.SetActive(2, true);
    TapOn("System AD Comment Popup Panel/AD Sprite");
    // The toast is told in the player's language; in Korean it is the game's first wording.
    EXPECT_EQ(TextOf("System Comment Popup Panel/Message Label"), "This boost is already active.");
    EXPECT_EQ(TextTable::GetPlain("1000002270", "KR"), "이미 적용중입니다.");
}

TEST_F(DialogsTest, TheTwoSpareDialogsWorkInASceneThatIncludesThem) {
    const auto include = [](std::string_view file, std::string name) {
        // The copy takes the panel name that the paths below go through, and gets it before the
        // dialog is initialized.
        Resources::LoadTemplate(file)->Instantiate(&FindObject("Popups")).name = std::move(name);
    };
    include("Game/GoodsEmpty", "Goods Empty Popup Panel");
    UIGoodsEmptyPopup shortage;
    shortage.Initialize();
    shortage.SetActive(true, GoodsType::Honor, "Short");
    EXPECT_EQ(FindObject("Goods Empty Popup Panel/Goods Sprite").Get<Sprite>().SpriteName(),
              "Common_Money_Honor");
    TapOn("Goods Empty Popup Panel/One Sprite");
    // This dialog closes by moving aside, so its position tells that it is closed.
    EXPECT_EQ(FindObject("Goods Empty Popup Panel").position.x, -3000);

    include("Title/QuitQuestion", "Title Popup Panel");
    UITitlePopup question;
    question.Initialize();
    question.SetActive(true, "Quit?", true);
    TapOn("Title Popup Panel/Yes Sprite");
    EXPECT_TRUE(engine->QuitRequested());
}

} // namespace
} // namespace ruvenhall
