/*
 * Declares the storage for the game's screens without including their headers. Screens holds the
 * pointers, and MakeOwned fills them in the source files that know the full types. The deleter
 * travels inside the pointer, so code that merely holds or destroys a Screens compiles with the
 * forward declarations alone.
 */
#pragma once

#include <functional>
#include <memory>

namespace ruvenhall {

// A new screen needs a declaration here, a member in Screens and a line in one of UIMgr's Create
// functions.
class UIAchievement;
class UIAttribute;
class UIBox;
class UIBoxInfoPopup;
class UIBox_Double;
class UICSRewardPopup;
class UIChangeFlagPanel;
class UICheat;
class UICloudDataPopup;
class UICollectionPanel;
class UIDailyAchievement;
class UIDungeon;
class UIGDPRPopup;
class UIGachaListPopup;
class UIGlobalSkill;
class UIHelperPanel;
class UIIdlePanel;
class UIItem;
class UIItemInfoPopup;
class UILanguage;
class UILoadingPanel;
class UINewShop;
class UINewSoldierPopup;
class UIOnePopup;
class UIOption;
class UIPaidRewardPopup;
class UIPlayerInfoPanel;
class UIPopup;
class UIQuest;
class UIRankCreatePopup;
class UIRankListPanel;
class UIReview;
class UIRevival;
class UISkill_AtkUp;
class UISkill_Fx;
class UISkill_GoldUp;
class UISkill_SpeedUp;
class UISmallLoading;
class UISoldier;
class UISoldierBuyPopupPanel;
class UISoldierRankPopup;
class UISoldierStatus;
class UISystemADCommentPopup;
class UISystemCommentPopup;
class UITypeDungeonRewardPanel;
class UIUpdatePopup;

/// Owns a `T` that need only be declared wherever the pointer is kept or destroyed.
template <class T>
using Owned = std::unique_ptr<T, std::function<void(T*)>>;

// Must be instantiated where T is complete, since both the constructor call and the deleter need
// its definition.
template <class T, class... Arguments>
Owned<T> MakeOwned(Arguments&&... arguments) {
    // The std::function hides default_delete behind a type that does not depend on T's definition.
    // An Owned that was never filled has an empty function, which is harmless because unique_ptr
    // does not call its deleter for a null pointer.
    return {new T(std::forward<Arguments>(arguments)...), std::default_delete<T>()};
}

/// The part of `UIMgr` that holds every screen of the game scene, in the order in which they are made.
struct Screens {
    // Null until CreateScreens reaches it. Members are destroyed in reverse order of declaration,
    // so this screen outlives the others when the struct goes away.
    Owned<UIQuest> Quest;
    Owned<UISoldier> Soldier;
    Owned<UISoldierStatus> SoldierStatus;
    Owned<UISoldierRankPopup> SoldierRank;
    Owned<UIBox> Box;
    Owned<UIBox_Double> Box_Double;
    Owned<UIItem> Item;
    Owned<UITypeDungeonRewardPanel> TypeDungeonReward;
    Owned<UIPopup> Popup;
    Owned<UINewSoldierPopup> NewSoldierPopup;
    Owned<UISystemCommentPopup> SystemCommentPopup;
    Owned<UISystemADCommentPopup> SystemADCommentPopup;
    Owned<UIOnePopup> OnePopup;
    Owned<UIPaidRewardPopup> PaidRewardPopup;
    Owned<UICSRewardPopup> OnePopup_CSReward;
    Owned<UICloudDataPopup> OnePopup_CloudData;
    Owned<UIUpdatePopup> UpdatePopup;
    Owned<UIItemInfoPopup> ItemInfoPopup;
    Owned<UIBoxInfoPopup> BoxInfoPopup;
    Owned<UIGachaListPopup> GachaListPopup;
    Owned<UISoldierBuyPopupPanel> SoldierBuyPopup;
    Owned<UIIdlePanel> IdlePanel;
    Owned<UIRevival> Revival;
    Owned<UIReview> Review;
    Owned<UIAchievement> Achievement;
    Owned<UIDailyAchievement> DailyAchievement;
    Owned<UIAttribute> Attribute;
    Owned<UIDungeon> Dungeon;
    Owned<UICollectionPanel> Collection;
    Owned<UILoadingPanel> Loading;
    Owned<UINewShop> NewShop;
    Owned<UIHelperPanel> Helper;
    Owned<UIOption> Option;
    Owned<UILanguage> Language;
    Owned<UICheat> Cheat;
    Owned<UIGDPRPopup> GDPR;
    Owned<UIPlayerInfoPanel> PlayerInfo;
    Owned<UISmallLoading> SmallLoading;
    // This and the next two are filled by CreateRankingScreens, the last creation step of
    // UIMgr::Initialize.
    Owned<UIRankCreatePopup> RankCreate;
    Owned<UIChangeFlagPanel> ChangeFlag;
    Owned<UIRankListPanel> RankList;

    // The skill buttons and Skill_FX are filled by CreateSkillButtons, which passes them their
    // widgets and calls no Initialize.
    Owned<UIGlobalSkill> GlobalSkill;
    Owned<UISkill_SpeedUp> SpeedupSkill;
    Owned<UISkill_GoldUp> GoldUpSkill;
    Owned<UISkill_AtkUp> AtkUpSkill;
    Owned<UISkill_Fx> Skill_FX;
};

} // namespace ruvenhall
