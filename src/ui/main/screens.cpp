/*
 * Creates the screens that UIMgr inherits from Screens. Ordinary screens go through Build, while
 * the skill buttons receive their widgets in their constructors. UIMgr::Initialize calls
 * CreateScreens first, CreateSkillButtons once the HUD and tab bar are bound, and
 * CreateRankingScreens after the ports are connected. The screen headers are included here because
 * constructing a screen needs its full type.
 */
#include "ui/common/ui_loading_panel.h"
#include "ui/common/ui_one_popup.h"
#include "ui/common/ui_popup.h"
#include "ui/common/ui_small_loading.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/common/ui_system_comment_popup.h"
#include "ui/growth/skill_buttons.h"
#include "ui/growth/ui_attribute.h"
#include "ui/growth/ui_dungeon.h"
#include "ui/growth/ui_gacha_list_popup.h"
#include "ui/growth/ui_item.h"
#include "ui/growth/ui_item_info_popup.h"
#include "ui/growth/ui_new_shop.h"
#include "ui/growth/ui_new_soldier_popup.h"
#include "ui/growth/ui_quest.h"
#include "ui/growth/ui_soldier.h"
#include "ui/growth/ui_soldier_buy_popup_panel.h"
#include "ui/growth/ui_soldier_rank_popup.h"
#include "ui/growth/ui_soldier_status.h"
#include "ui/main/ui_cheat.h"
#include "ui/main/ui_mgr.h"
#include "ui/online/ui_change_flag_panel.h"
#include "ui/online/ui_cloud_data_popup.h"
#include "ui/online/ui_cs_reward_popup.h"
#include "ui/online/ui_rank_create_popup.h"
#include "ui/online/ui_rank_list_panel.h"
#include "ui/rewards/ui_achievement.h"
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_box_double.h"
#include "ui/rewards/ui_box_info_popup.h"
#include "ui/rewards/ui_collection_panel.h"
#include "ui/rewards/ui_daily_achievement.h"
#include "ui/rewards/ui_gdpr_popup.h"
#include "ui/rewards/ui_helper_panel.h"
#include "ui/rewards/ui_idle_panel.h"
#include "ui/rewards/ui_language.h"
#include "ui/rewards/ui_option.h"
#include "ui/rewards/ui_paid_reward_popup.h"
#include "ui/rewards/ui_player_info_panel.h"
#include "ui/rewards/ui_review.h"
#include "ui/rewards/ui_revival.h"
#include "ui/rewards/ui_type_dungeon_reward_panel.h"
#include "ui/rewards/ui_update_popup.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

namespace ruvenhall {

namespace {

// Stores the pointer before calling Initialize, so a screen can already be reached through UIMgr
// while it sets itself up. Building into a filled pointer destroys the earlier screen.
template <class T>
void Build(Owned<T>& screen) {
    screen = MakeOwned<T>();
    screen->Initialize();
}

} // namespace

// While one screen initializes, those further down are still null, so an Initialize may rely on
// earlier screens alone. Keep this in mind when moving a line or adding a screen.
void UIMgr::CreateScreens() {
    Build(Quest);
    Build(Soldier);
    Build(SoldierStatus);
    Build(SoldierRank);
    Build(Box);
    Build(Box_Double);
    Build(Item);
    Build(TypeDungeonReward);
    Build(Popup);
    Build(NewSoldierPopup);
    Build(SystemCommentPopup);
    Build(SystemADCommentPopup);
    Build(OnePopup);
    Build(PaidRewardPopup);
    Build(OnePopup_CSReward);
    Build(OnePopup_CloudData);
    Build(UpdatePopup);
    Build(ItemInfoPopup);
    Build(BoxInfoPopup);
    Build(GachaListPopup);
    Build(SoldierBuyPopup);
    Build(IdlePanel);
    Build(Revival);
    Build(Review);
    Build(Achievement);
    Build(DailyAchievement);
    Build(Attribute);
    Build(Dungeon);
    Build(Collection);
    Build(Loading);
    Build(NewShop);
    Build(Helper);
    Build(Option);
    Build(Language);
    Build(Cheat);
    Build(GDPR);
    Build(PlayerInfo);
    Build(SmallLoading);
}

// Widget names are composed from the skill's name: "GoldUp" leads to "GoldUp Skill fx", "GoldUp
// Skill Cover Sprite" and "GoldUp Skill Label". A renamed scene object must keep this pattern.
void UIMgr::CreateSkillButtons() {
    const Object& screen = FindObject("Main Screen");
    // The return type is spelled out because a plain lambda would deduce Sprite and try to return
    // a copy instead of the widget in the scene.
    const auto glow = [&](const std::string& skill) -> Sprite& {
        return screen.Find<Sprite>(skill + " Skill fx");
    };
    const auto cover = [&](const std::string& skill) -> Sprite& {
        return screen.Find<Sprite>(skill + " Skill Cover Sprite");
    };
    const auto label = [&](const std::string& skill) -> Label& {
        return screen.Find<Label>(skill + " Skill Label");
    };

    Skill_FX = MakeOwned<UISkill_Fx>(glow("SpeedUp"), glow("GoldUp"), glow("AtkUp"));
    // This button takes the tween from its fx object, unlike the other three, whose fx sprites go
    // to Skill_FX.
    GlobalSkill = MakeOwned<UIGlobalSkill>(1, cover("Global"), label("Global"),
                                           screen.Find<TweenAlpha>("Global Skill fx"),
                                           screen.Find<TweenScale>("Global Skill Sprite"));
    SpeedupSkill = MakeOwned<UISkill_SpeedUp>(cover("SpeedUp"), label("SpeedUp"));
    GoldUpSkill = MakeOwned<UISkill_GoldUp>(cover("GoldUp"), label("GoldUp"));
    AtkUpSkill = MakeOwned<UISkill_AtkUp>(cover("AtkUp"), label("AtkUp"));
}

// These pointers are still null while the first tab is being selected. Their Initialize, on the
// other hand, may already trigger rules that answer through the connected ports.
void UIMgr::CreateRankingScreens() {
    Build(RankCreate);
    Build(ChangeFlag);
    Build(RankList);
}

} // namespace ruvenhall
