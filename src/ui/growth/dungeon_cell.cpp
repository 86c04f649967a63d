/*
 * Draws one dungeon row and takes the player from a tap into the battle. `UpdateData` stores the
 * record, and `Refresh` turns its type and reward fields into an icon and a caption. A tap has to
 * pass three checks; then the loading cover grows, and `StartBattle` swaps the battles once it is
 * closed. `IOS_DungeonStart` reaches the same `StartBattle` by another order, with the ad before
 * the cover.
 */
#include "ui/growth/dungeon_cell.h"

#include "battle/stage_mgr.h"
#include "constants/constant.h"
#include "engine/collider.h"
#include "engine/device.h"
#include "foundation/db_mgr.h"
#include "foundation/enum_names.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "services/analytics_mgr.h"
#include "ui/common/ui_loading_panel.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

/// A dungeon's name has this id plus its key.
constexpr int NameTexts = 1'000'000'203;
constexpr std::string_view GoldReward = "1000000146";
constexpr std::string_view HonorReward = "1000000147";
constexpr std::string_view CaratReward = "1000000172";
constexpr std::string_view ItemReward = "1000000173";
constexpr std::string_view NoStageRunning = "1000000067";
constexpr std::string_view SquadTooWeak = "1000000821";
constexpr std::string_view NoEntryLeft = "1000000085";

// Its defaults, an empty icon name and no text, are what a dungeon type without a case gets.
struct RewardLook {
    const char* icon = "";
    std::string text;
};

/// The lowest and the highest grade behind the reward code of an item dungeon.
std::pair<int, int> ItemGrades(int code) {
    constexpr int FirstCode = 201;
    constexpr std::array<std::pair<int, int>, 5> Grades{{{1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 6}}};
    // Code 203 picks index 2, grades 1 to 5. Codes below 201 or above 205 give 0 and 0 instead of
    // reading outside the array.
    return code >= FirstCode && code - FirstCode < std::ssize(Grades) ? Grades[code - FirstCode]
                                                                      : std::pair(0, 0);
}

RewardLook RewardOf(const DBDungeon& dungeon) {
    // Ends of 10 and 20 give "10 ~ 20 " followed by the reward's text.
    const auto range = [](std::pair<int, int> ends, std::string_view what) {
        return fmt::format("{} ~ {} {}", ends.first, ends.second, DBMgr::GetText(what));
    };
    const std::pair amounts(dungeon.RewardMinValue, dungeon.RewardMaxValue);
    switch (dungeon.Type) {
    case DungeonType::Earth:
        // Gold is named without a range, so the minimum and maximum are not used for this type.
        return {Constant::GoldSpriteName, DBMgr::GetText(GoldReward)};
    case DungeonType::Grass:
        return {Constant::HonorSpriteName, range(amounts, HonorReward)};
    case DungeonType::Ice:
        return {Constant::CaratSpriteName, range(amounts, CaratReward)};
    case DungeonType::Fire:
        // Here `RewardMinValue` is a code for `ItemGrades`, not an amount: 201 gives "★1 ~ 3 " and
        // the text.
        return {"Icon_TabItem", "★" + range(ItemGrades(dungeon.RewardMinValue), ItemReward)};
    default:
        return {};
    }
}

int BestSquadLevel() {
    // Starting at 1 means that an empty squad counts as level 1.
    int best = 1;
    for (const auto& soldier : PlayerMgr::Instance().Soldier)
        best = std::max(best, soldier->Level);
    return best;
}

/// Swaps the battles behind the closed loading cover, and opens it again.
void StartBattle(const std::shared_ptr<DungeonCellData>& dungeon) {
    UIMgr& ui = UIMgr::Instance();
    ui.ChangeBottomTab(true);
    StageMgr::Instance().TypeDungeonSetting(dungeon);
    ui.Loading->SetActive(false, true, nullptr);
    ui.CancelFade();
    ui.DestroyGlobalSkillEffects();
    AnalyticsMgr::Instance().DungeonEnter(
        fmt::format("{}{}", NameOf(dungeon->DB->D_RewardType), dungeon->DB->Grade));
}

} // namespace

void DungeonCell::OnCreate() {
    const Object& row = Owner();
    m_TitleLabel = row.Find<Label>("Title Label");
    m_SubLabel = row.Find<Label>("Sub Label");
    m_DungeonSprite = row.Find<Texture>("Dungeon Sprite");
    m_rewardSprite = row.Find<Sprite>("Reward Sprite");
    OnClick(row.Find("Open Sprite"), [this](Object&) { OnClickSprite(); });
}

void DungeonCell::UpdateData(const std::shared_ptr<RowData>& data) {
    if (auto dungeon = std::dynamic_pointer_cast<DungeonCellData>(data)) {
        m_CellData = std::move(dungeon);
        Refresh();
    }
}

void DungeonCell::Refresh() {
    const DBDungeon& dungeon = *m_CellData->DB;
    const RewardLook reward = RewardOf(dungeon);
    m_DungeonSprite->SetNumber(dungeon.Icon);
    // An `Index` of 4 looks up text "1000000207", and a `Level` of 30 adds "[Lv.30]".
    m_TitleLabel->text =
        fmt::format("{} [Lv.{}]", DBMgr::GetText(std::to_string(NameTexts + dungeon.Index)), dungeon.Level);
    m_rewardSprite->SetSprite(reward.icon);
    m_SubLabel->text = reward.text;
}

void DungeonCell::OnClickSprite() const {
    SoundMgr::Instance().Play_Button_Touch();
    // The checks run in this order and the first to fail returns, so a tap shows at most one
    // toast.
    if (StageMgr::Instance().State != StageState::Start)
        return ShowToast(NoStageRunning);
    // One soldier at the required level is enough: levels 5, 12 and 30 pass for a dungeon of level
    // 30.
    if (BestSquadLevel() < m_CellData->DB->Level)
        return ShowToast(SquadTooWeak);
    if (!PlayerMgr::Instance().CheckEnterDungeon())
        return ShowToast(NoEntryLeft);

    // The callback holds its own pointer to the record and not the row, which may be given another
    // dungeon by `UpdateData` before the cover has closed.
    UIMgr::Instance().Loading->SetActive(true, true, [dungeon = m_CellData] {
        // No callback is passed here, so the battle does not depend on the ad's outcome; the next
        // ad is requested straight away.
        AdMgr::Instance().ShowInterstitial();
        AdMgr::Instance().RequestInterstitial();
        StartBattle(dungeon);
    });
}

void DungeonCell::IOS_DungeonStart() const {
    // The scale has to be read before it is set to 0, since the callback puts this value back: a
    // game at 1.5 resumes at 1.5.
    const float timeScale = Time::Scale();
    SoundMgr::Instance().StopBG();
    Time::SetScale(0);
    // The rest waits for the ad's callback: time and, if it is switched on, music resume, and only
    // then does the cover grow and the battle start. As above, the record is captured and not the
    // row.
    AdMgr::Instance().ShowInterstitial([dungeon = m_CellData, timeScale](ADRewardState) {
        Time::SetScale(timeScale);
        if (SoundMgr::Instance().IsBGSound)
            SoundMgr::Instance().PlayBG();
        AdMgr::Instance().RequestInterstitial();
        UIMgr::Instance().Loading->SetActive(true, true, [dungeon] { StartBattle(dungeon); });
    });
}

} // namespace ruvenhall
