#include "ui/common/ui_loading_panel.h"
#include "ui/common/ui_one_popup.h"
#include "ui/common/ui_popup.h"
#include "ui/common/ui_small_loading.h"
#include "ui/common/ui_system_ad_comment_popup.h"
#include "ui/common/ui_system_comment_popup.h"
#include "ui/main/ui_mgr.h"

//> tabs: includes

//> soldiers: includes

#include "ui/rewards/ui_achievement.h"
#include "ui/rewards/ui_box.h"
#include "ui/rewards/ui_box_double.h"
#include "ui/rewards/ui_box_info_popup.h"
#include "ui/rewards/ui_daily_achievement.h"
#include "ui/rewards/ui_paid_reward_popup.h"
#include "ui/rewards/ui_type_dungeon_reward_panel.h"

#include "ui/rewards/ui_gdpr_popup.h"
#include "ui/rewards/ui_helper_panel.h"
#include "ui/rewards/ui_idle_panel.h"
#include "ui/rewards/ui_language.h"
#include "ui/rewards/ui_option.h"
#include "ui/rewards/ui_player_info_panel.h"
#include "ui/rewards/ui_review.h"
#include "ui/rewards/ui_revival.h"
#include "ui/rewards/ui_update_popup.h"

#include "ui/online/ui_change_flag_panel.h"
#include "ui/online/ui_cloud_data_popup.h"
#include "ui/online/ui_cs_reward_popup.h"
#include "ui/online/ui_rank_create_popup.h"
#include "ui/online/ui_rank_list_panel.h"

#include "ui/main/ui_cheat.h"

namespace ruvenhall {

namespace {

template <class T>
void Build(Owned<T>& screen) {
    screen = MakeOwned<T>();
    screen->Initialize();
}

} // namespace

void UIMgr::CreateScreens() {
    //> Build(Quest);

    //> Build(Soldier);

    //> Build(SoldierStatus);

    //> Build(SoldierRank);

    Build(Box);

    Build(Box_Double);

    //> Build(Item);

    Build(TypeDungeonReward);

    Build(Popup);

    //> Build(NewSoldierPopup);

    Build(SystemCommentPopup);

    Build(SystemADCommentPopup);

    Build(OnePopup);

    Build(PaidRewardPopup);

    Build(OnePopup_CSReward);

    Build(OnePopup_CloudData);

    Build(UpdatePopup);

    //> Build(ItemInfoPopup);

    Build(BoxInfoPopup);

    //> Build(GachaListPopup);

    //> Build(SoldierBuyPopup);

    Build(IdlePanel);

    Build(Revival);

    Build(Review);

    Build(Achievement);

    Build(DailyAchievement);

    //> Build(Attribute);

    //> Build(Dungeon);

    //> Build(Collection);

    Build(Loading);

    //> Build(NewShop);

    Build(Helper);

    Build(Option);

    Build(Language);

    Build(Cheat);

    Build(GDPR);

    Build(PlayerInfo);

    Build(SmallLoading);
}

void UIMgr::CreateSkillButtons() {
    //> tabs: Skill_FX, GlobalSkill, SpeedupSkill, GoldUpSkill, AtkUpSkill with MakeOwned
}

void UIMgr::CreateRankingScreens() {
    Build(RankCreate);

    Build(ChangeFlag);

    Build(RankList);
}

} // namespace ruvenhall
