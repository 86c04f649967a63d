/*
 * Runs the player's quests frame by frame and sells the offer that makes the next quest automatic.
 * `Update` starts, pays and follows the runs, while `SetAutoQuest` takes the payment and moves the
 * offer on. `PlayerMgr` holds the shared state: the quest records and `m_AutoQuestIndex`, the
 * number of the quest on offer. That number goes one past the last quest when all are sold, and
 * both the offer's text and its covers are drawn from it. `Reset` rebuilds everything from the
 * records, and needs the handles that `Initialize` binds.
 */
#include "ui/growth/ui_quest.h"

#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "ui/growth/quest_cell.h"
#include "ui/growth/screen_parts.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

namespace {

constexpr int AllAutomaticIcon = 26;

// Searches by design number, not by position. The pointer belongs to the player's list, so it must
// not be kept after the quests are replaced.
QuestCellData* FindQuest(int index) {
    for (const auto& quest : PlayerMgr::Instance().Quest)
        if (quest->DB->Index == index)
            return quest.get();
    return nullptr;
}

/// The last quest, once the offer has moved past it; null until then.
const QuestCellData* LastBoughtQuest() {
    const int offered = PlayerMgr::Instance().m_AutoQuestIndex;
    // An offer number without a design lies past the end. With designs 1 to 30 and an offer of 31,
    // quest 30 is looked up, which relies on the numbers being consecutive.
    const QuestCellData* last = DBMgr::Get<DBQuest>(offered) ? nullptr : FindQuest(offered - 1);
    return last && last->Auto == 1 ? last : nullptr;
}

} // namespace

bool UIQuest::Initialize() {
    const Object& group = FindObject("Quest Group");
    QuestSubGroup = group.Find("Quest Object Group");
    QuestScrollView = group.Find<GUITestScrollView>("Quest Scroll View");
    ReuseScrollView = QuestScrollView->Grid();
    AutoQuestTexture = group.Find<Texture>("Auto Quest Sprite");
    AutoQuestTitleLabel = group.Find<Label>("Auto Quest Title Label");
    AutoQuestGoldCoverSprite = group.Find("Auto Quest Gold Cover Sprite");
    AutoQuestCaratCoverSprite = group.Find("Auto Quest Carat Cover Sprite");
    AutoQuestGoldLabel = group.Find<Label>("Auto Quest Gold Label");
    AutoQuestCaratLabel = group.Find<Label>("Auto Quest Carat Label");

    for (const char* name : {"Auto Quest Gold Sprite", "Auto Quest Carat Sprite"})
        OnClick(group.Find(name), [this](Object& obj) { OnClickSprite(obj); });

    // Needs all the handles above, since it fills the offer, the covers and the list.
    Reset();
    IsInitialize = true;
    return true;
}

void UIQuest::SetActive(bool isActive) {
    // Read before the group is switched, because afterwards the old state is lost. Showing a tab
    // that is already shown thus redraws nothing.
    const bool appears = isActive && !QuestSubGroup->ActiveSelf();
    QuestSubGroup->SetActive(isActive);
    if (!appears)
        return;
    UpdateCellCloseBtn();
    // The gold cover is not kept up while another tab is shown.
    RefreshAutoQuestCovers();
}

void UIQuest::Reset() {
    // Comes before the covers, which read the offer number that this may change.
    AutoQuestSetting();
    RefreshAutoQuestCovers();
    ScrollSetting();
}

void UIQuest::ScrollSetting() {
    QuestScrollView->Fill(PlayerMgr::Instance().Quest);
}

void UIQuest::UpdateCellRefresh() {
    QuestScrollView->ForEachRow<QuestCell>(&QuestCell::Refresh);
}

void UIQuest::UpdateCellRefresh2() {
    QuestScrollView->ForEachRow<QuestCell>(&QuestCell::UpdateCell2);
}

void UIQuest::UpdateCellCloseBtn() {
    QuestScrollView->ForEachRow<QuestCell>(&QuestCell::CloseBtn);
}

void UIQuest::Update() {
    if (!IsInitialize)
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    bool anyIdle = false;
    for (const auto& quest : player.Quest) {
        if (quest->Use == 0)
            continue;
        // A nonzero end marks a run in progress. It is paid in the first frame whose game time is
        // past that end.
        if (quest->EndTimeTick != 0) {
            if (player.GameTime.Ticks() > quest->EndTimeTick)
                PayRun(*quest);
        } else if (quest->Auto == 1) {
            // An automatic quest starts again in the frame after its payment, because the branch
            // that pays excludes this one.
            quest->StartRun();
        } else if (quest->Click == 0) {
            // Opened, not automatic and not yet tapped: its row is redrawn below while it waits.
            anyIdle = true;
        }
    }

    // Hidden rows can wait: they are redrawn when the tab comes back.
    if (!QuestSubGroup->ActiveSelf())
        return;
    if (anyIdle)
        UpdateCellRefresh2();
    QuestScrollView->ForEachRow<QuestCell>(&QuestCell::FollowRun);
}

void UIQuest::PayRun(QuestCellData& quest) {
    // Clearing the end marks the run as finished, so the next frame does not pay it again.
    quest.EndTimeTick = 0;
    PlayerMgr::Instance().SetGold(GoodsType::Gold, SpendType::Plus, quest.CalcGetGold());
    // Returns a quest that is run by hand to its idle state, ready for another tap.
    quest.Click = 0;
    // The same update goes to the rows together, so it carries the quest's number to say which one
    // was paid.
    const QuestCell::UpdateStruct paid{.DBIndex = quest.DB->Index,
                                       .Progress = 1,
                                       .Time = Util::ParseSecond(quest.CalcEndTime()),
                                       .Value = quest.Auto != 1};
    QuestScrollView->ForEachRow<QuestCell>(&QuestCell::UpdateCell, paid);
}

void UIQuest::AutoQuestSetting() {
    PlayerMgr& player = PlayerMgr::Instance();
    // Once the last quest is sold, the offer number must stay past the end, so this is settled
    // before the search below.
    if (const QuestCellData* last = LastBoughtQuest())
        return ShowSoldOut(last->DB->Index, last->DB->Icon);
    // The first quest in list order that is not automatic becomes the offer: with 1 and 2
    // automatic and 3 not, the number is set to 3.
    for (const auto& quest : player.Quest)
        if (quest->Auto != 1) {
            player.m_AutoQuestIndex = quest->DB->Index;
            return ShowOffer(*quest->DB);
        }
    // Reached when no quest is left to offer although the number has not moved past the last one.
    // The number is left alone.
    ShowSoldOut(player.m_AutoQuestIndex, AllAutomaticIcon);
}

void UIQuest::ShowOffer(const DBQuest& quest) {
    AutoQuestTitleLabel->text = DBMgr::GetText(ContentsIndex::Quest, quest.Index);
    AutoQuestTexture->SetNumber(quest.Icon);
    AutoQuestGoldLabel->text = Util::ParseString(quest.AutoGold);
    AutoQuestCaratLabel->text = std::to_string(quest.AutoCash);
}

void UIQuest::ShowSoldOut(int questIndex, int icon) {
    AutoQuestTitleLabel->text = DBMgr::GetText(ContentsIndex::Quest, questIndex);
    AutoQuestTexture->SetNumber(icon);
    AutoQuestGoldLabel->text = AutoQuestCaratLabel->text = DBMgr::GetText(TextId::Max);
}

void UIQuest::RefreshAutoQuestCovers() {
    SetAutoQuestCover(GoodsType::Gold);
    SetAutoQuestCover(GoodsType::Carat);
}

void UIQuest::SetAutoQuestCover(GoodsType type) {
    const PlayerMgr& player = PlayerMgr::Instance();
    const auto* offer = DBMgr::Get<DBQuest>(player.m_AutoQuestIndex);
    // With nothing left to sell, both buttons are covered, whichever type was asked for.
    if (!offer) {
        if (LastBoughtQuest()) {
            AutoQuestGoldCoverSprite->SetActive(true);
            AutoQuestCaratCoverSprite->SetActive(true);
        }
    } else if (type == GoodsType::Gold) {
        // An exact balance is enough: a price of 100 with 100 gold leaves the button open.
        AutoQuestGoldCoverSprite->SetActive(offer->AutoGold > player.m_Gold);
    } else if (type == GoodsType::Carat) {
        // Carat does not open a quest, so its button is also covered while the quest is still
        // closed.
        const QuestCellData* quest = FindQuest(offer->Index);
        AutoQuestCaratCoverSprite->SetActive(offer->AutoCash > player.m_Carat_New ||
                                             (quest && quest->Use == 0));
    }
}

void UIQuest::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    SetAutoQuest(obj.name == "Auto Quest Gold Sprite" ? GoodsType::Gold : GoodsType::Carat);
}

void UIQuest::SetAutoQuest(GoodsType type) {
    PlayerMgr& player = PlayerMgr::Instance();
    // Null once the offer has moved past the last quest, and the tap then does nothing.
    QuestCellData* quest = FindQuest(player.m_AutoQuestIndex);
    if (!quest)
        return;
    if (quest->Auto == 1)
        return ShowToast(TextId::AtHighestLevel);

    const DBQuest& design = *quest->DB;
    // With quest 4 as the last one opened and quest 5 on offer, gold pays both prices: 300 for
    // automation and 200 for opening make 500 in one payment.
    const bool opens = type == GoodsType::Gold && design.Index > player.m_LastOpenQuestIndex;
    bool paid = false;
    if (type == GoodsType::Carat)
        paid = player.SetGoods(type, SpendType::Minus, design.AutoCash);
    else if (type == GoodsType::Gold)
        paid = player.SetGold(type, SpendType::Minus, design.AutoGold + (opens ? design.OpenGold : 0));
    // A refused payment, or a type other than gold and carat, leaves the quest and the offer
    // unchanged.
    if (!paid)
        return;

    quest->Auto = 1;
    if (opens) {
        player.OpenQuest(*quest);
        UpdateCellRefresh();
        QuestCell::AdvanceTutorial(*quest);
    }
    QuestScrollView->ForEachRow<QuestCell>(&QuestCell::UpdateActiveTouch,
                                           QuestCell::UpdateStruct{.DBIndex = design.Index});

    // The number moves on before the lookup. After quest 30 of 30 it is 31, no design is found,
    // and the sold-out state is drawn with quest 30's name and icon.
    if (const auto* next = DBMgr::Get<DBQuest>(++player.m_AutoQuestIndex))
        ShowOffer(*next);
    else
        ShowSoldOut(design.Index, design.Icon);
    // Last, because the covers compare the balance with the new offer.
    RefreshAutoQuestCovers();
}

} // namespace ruvenhall
