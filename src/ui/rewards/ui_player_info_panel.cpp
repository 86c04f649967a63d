/*
 * Fills a panel of text lines from the player's state and swaps one explanation text as its
 * buttons are tapped. The values are read once at each opening, so a change made while the panel
 * is open shows only after another `Refresh`. A tap carries the name of the tapped object, which
 * either closes the panel or goes on to `ActionText` to choose the explanation.
 */
#include "ui/rewards/ui_player_info_panel.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "widgets/label.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

// These names serve both to wire the buttons and to recognise them in `ActionText`, so they must
// match the object names in the panel.
constexpr std::string_view TeamLevelButton = "Soldier Team Level Explan Sprite";
constexpr std::string_view HonorBonusButton = "Soldier Team Honor Buff Explan Sprite";
constexpr std::string_view QuestBonusButton = "Revival Quest Reward Bonus Sprite";

// The colour comes after the colon, so it covers the value and its unit but not the caption. The
// caption is passed as an argument, not as the format, so braces in a translated text do no harm.
template <class Value>
std::string Line(std::string_view textId, const Value& value, std::string_view unit = {}) {
    return fmt::format("{} : {}{}{}", DBMgr::GetText(textId), Constant::PlayInfoColor, value, unit);
}

} // namespace

bool UIPlayerInfoPanel::Initialize() {
    Bind("Player Info Panel");
    m_SoldierTeamLevelLabel = Find<Label>("Soldier Team Level Label");
    m_RevivalCountLabel = Find<Label>("Revival Count Label");
    m_AccumulateHonorLabel = Find<Label>("Accumulate Honor Label");
    m_SoldierTeamHonorBuffLabel = Find<Label>("Soldier Team Honor Buff Label");
    m_RevivalQuestRewardBonusLabel = Find<Label>("Revival Quest Reward Bonus Label");
    m_ExplanLabel = Find<Label>("Explan Label");
    m_SoldierTeamLevelExplainBar = Find("Soldier Team Level Explan Bar");
    m_SoldierTeamHonorBuffExplainBar = Find("Soldier Team Honor Buff Explan Bar");
    m_RevivalQuestRewardBonusExplainBar = Find("Revival Quest Reward Bonus Explan Bar");
    Wire({"Black BG", "Esc Sprite", TeamLevelButton, HonorBonusButton, QuestBonusButton});
    return true;
}

bool UIPlayerInfoPanel::SetActive(bool isActive) {
    if (isActive) {
        Refresh();
        Open();
    } else {
        Dismiss();
    }
    return true;
}

void UIPlayerInfoPanel::Refresh() {
    const PlayerMgr& player = PlayerMgr::Instance();
    m_SoldierTeamLevelLabel->text = Line("1000000121", player.m_SoldierTeamLevel);
    m_RevivalCountLabel->text = Line("1000000122", player.m_RevivalCount);
    // Each team level is worth ten percent: level 12 shows 120%. The level is widened to 64 bits
    // before the multiplication, so a very high one does not overflow.
    m_SoldierTeamHonorBuffLabel->text = Line("1000000124", std::int64_t{player.m_SoldierTeamLevel} * 10, "%");
    m_RevivalQuestRewardBonusLabel->text = Line("1000000804", player.RevivalBonusQuestGetPer(), "%");
    m_AccumulateHonorLabel->text =
        Line("1000000123", BalanceText(GoodsType::Honor, player.m_AccumulateHonor_New));
    ActionText(TeamLevelButton);
}

void UIPlayerInfoPanel::ActionText(std::string_view type) {
    if (type == TeamLevelButton)
        m_ExplanLabel->text = DBMgr::GetText("1000000125");
    else if (type == HonorBonusButton)
        m_ExplanLabel->text = DBMgr::GetText("1000000126");
    else if (type == QuestBonusButton)
        m_ExplanLabel->text = DBMgr::GetText("1000000802") + "\n" + DBMgr::GetText("1000000803");
    else
        return;
    // Reached only for a known button, so exactly one of the three bars is on, and it belongs to
    // the text just set.
    m_SoldierTeamLevelExplainBar->SetActive(type == TeamLevelButton);
    m_SoldierTeamHonorBuffExplainBar->SetActive(type == HonorBonusButton);
    m_RevivalQuestRewardBonusExplainBar->SetActive(type == QuestBonusButton);
}

void UIPlayerInfoPanel::OnClickSprite(Object& obj) {
    SoundMgr::Instance().Play_Button_Touch();
    if (obj.name == "Esc Sprite" || obj.name == "Black BG") {
        AdMgr::Instance().HideBanner();
        SetActive(false);
    } else {
        ActionText(obj.name);
    }
}

} // namespace ruvenhall
