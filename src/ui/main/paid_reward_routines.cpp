/*
 * Starts coroutines on UIMgr's owner that wait in real time for a reward animation and then clear
 * it from PaidRewardPopup.
 */
#include "ui/main/ui_mgr.h"
#include "ui/rewards/ui_paid_reward_popup.h"

namespace ruvenhall {

RoutineHandle UIMgr::Start_PaidReward_Carat(int starttype) {
    return StartRoutine(Owner(), PlayAni_GetCarat(starttype));
}

RoutineHandle UIMgr::Start_PaidReward_CardAndItem(float anitime) {
    return StartRoutine(Owner(), PlayAni_CardAndItem(anitime));
}

Routine UIMgr::PlayAni_GetCarat(int starttype) {
    // The popup's call runs before the wait and returns its length; the card routine receives that
    // length from its caller.
    co_await RealSeconds(PaidRewardPopup->PlayAni_GetCarat(starttype));
    PaidRewardPopup->EndAni_GetCarat();
    PaidRewardPopup->SetCaratAniClear();
    PaidRewardPopup->CheckAni_AllClear();
}

Routine UIMgr::PlayAni_CardAndItem(float anitime) {
    co_await RealSeconds(anitime);
    PaidRewardPopup->SetCardAndItemAniClear();
    PaidRewardPopup->CheckAni_AllClear();
}

} // namespace ruvenhall
