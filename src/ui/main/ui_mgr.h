#pragma once

#include "engine/routine.h"
#include "foundation/component_singleton.h"
#include "foundation/date_time.h"
#include "foundation/enums.h"
#include "ui/main/screens.h"
#include "ui/online/online_flows.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ruvenhall {

class Collider;
class Label;
class Panel;
class Sprite;
class TweenAlpha;
class TweenScale;
struct RowData;

/// The main screen: it owns every screen of the game scene, binds the HUD, and beats once a frame for all
/// that runs on the game clock. Screens reach each other through it.
class UIMgr : public ComponentSingleTon<UIMgr>, public Screens, public OnlineFlows {
public:
    using Tab = ruvenhall::ContentsState;

    /// One button of the tab bar.
    struct BottomUI {
        /// A covered tab is one that is not selected.
        void SetCover(bool cover) const;
        /// The covers are darker while a dungeon battle locks the bar.
        void SetCoverColor(bool isdungeon) const;

        Handle<ruvenhall::Sprite> Sprite;
        Handle<ruvenhall::Sprite> Cover;
        Handle<ruvenhall::Label> Label;
    };

    // Set-up and the HUD: ui_mgr.cpp

    /// Makes the screens, binds the HUD and starts the heartbeat. Runs once, when the game scene starts.
    bool Initialize();
    /// Writes the four balances and the team level.
    void ShowBalances() const;
    /// Shows the ranking nickname, or hides its plate while the player has none.
    void ChangeNickName() const;
    void HideWorldBox() const;
    /// The label and the icon of a currency; null for `None`.
    Label* GoodsLabel(GoodsType goods) const;
    Sprite* GoodsSprite(GoodsType goods) const;
    /// Works out the badges of the achievements and the boxes, and that of the item tab.
    void CompareNewSprite() const;
    void CheckItemNewEnchant() const;

    // The HUD's buttons: hud_buttons.cpp

    void OnClickSprite(Object& ptr);
    /// Opens or closes the achievements, or the details of the soldier `obj`.
    void SetActiveContents(UiActiveState state, bool isActive, const std::shared_ptr<RowData>& obj = nullptr);
    /// Before the first stage that allows a revival, this only says so.
    void OpenRevival();
    static void OpenBanner();
    static void OpenMiddleBanner();

    // The tab bar: tab_bar.cpp

    /// Switches the tab. Unless `isDefault`, the tutorial and a dungeon battle may refuse, silently.
    void SetContentsState(Tab state, bool isDefault);
    /// The bar's look during a dungeon battle and after it. `ContentsState` stays.
    void ChangeBottomTab(bool startdungeon) const;

    // The heartbeat: heartbeat.cpp

    /// Clears the screen at once, wherever the fade between two stages has got to.
    void CancelFade();
    /// Ends the dragon's flight, which must not run on into another battle.
    void DestroyGlobalSkillEffects() const;

    // The free box and the rewarded ads: free_rewards.cpp

    /// Sets the free box's button from the game clock, whatever it showed before.
    void CheckTimeFree_Start();
    /// Pays the free box and starts its wait of a day.
    void GetRandomItem_Inner(bool ismoreget = false);

    // The closing of the purchase popup: paid_reward_routines.cpp

    /// Each waits in real time for one of its two animations; the later one closes the popup.
    RoutineHandle Start_PaidReward_Carat(int starttype);
    RoutineHandle Start_PaidReward_CardAndItem(float anitime);

    bool m_InitEnd = false;
    /// The revival's alarm has been shown since the game started.
    bool m_RevivalAlarm_allowshow = false;
    Tab ContentsState = Tab::Quest;
    /// Set it to `FadeInStart` to darken the battlefield, and to `FadeOutStart` to clear it.
    ObjectFade Fade = ObjectFade::None;

    Handle<Label> GoldLabel, HonorLabel, CaratLabel, SoulStoneLabel;
    Handle<Sprite> GoldSprite, HonorSprite, CaratSprite, SoulStoneSprite;
    Handle<Label> PlayerSoldierTeamLevelLabel;
    Handle<Sprite> StageSprite;
    Handle<Label> StageCountLabel;
    Handle<Object> NickName_Sprite;
    Handle<Label> NickName_Label;

    /// The bonus box on the battlefield, which the stage shows and enables.
    Handle<Sprite> WorldBoxSprite;
    Handle<TweenScale> WorldBoxSprite_TS;
    Handle<Collider> WorldBoxSpriteCol;
    /// Where the coins fly to.
    Handle<Object> GoldAttachObj;
    Handle<Object> WorldEffect_Trans;
    /// Where the tutorial's finger points for the soldier tab and for the shop tab.
    Handle<Object> Finger_Bottom, Finger_Bottom_Shop;

private:
    static constexpr std::size_t TabCount = 5;

    void BindHud();
    void BindTabBar();
    void BindFreeBox(const Object& hud);
    void Wire(Object& button);
    void CreateScreens();
    void CreateSkillButtons();
    void CreateRankingScreens();

    Routine PlayAni_GetCarat(int starttype);
    Routine PlayAni_CardAndItem(float anitime);

    bool RefusesTab(Tab state) const;
    void ShowTabScreen(Tab tab, bool shown);

    void OnUpdate() override;
    static void RealTimeUpdate();
    void CheckRevivalFX();
    void UpdateScreens();
    static void Check_SaveData();
    static void Check_Server_GetDataConnect();
    static void Check_Analytics();
    void UpdateFade();

    void CheckTimeFree();
    void ShowFreeBox(bool ready);
    void ShowFreeBoxWait();
    void GrantAdRewards();
    void TimeFreeBoxCheck();
    static void DailyFreeCaratCheck();
    static void Check_BuffAdClear_SpeedUp();
    static void Check_BuffAdClear_GoldUp();
    static void Check_BuffAdClear_AtkUp();
    static void Check_TimeFreeBoxAdClear();
    static void Check_BoxCellData();

    Handle<Sprite> NewAchievementSprite, NewDailyAchievementSprite, NewBoxSprite, ItemNewEnchantSprite;
    Handle<Sprite> m_RevivalSprite_fx;
    Handle<TweenAlpha> m_RevivalSprite_fx_TA;
    Handle<Sprite> m_RevivalAlarmSprite;

    Handle<Collider> TimeFreeButton;
    Handle<Object> TimeFreeGetObj, TimeFreeTimeObj;
    Handle<Sprite> TimeFreeGetTextSprite, TimeFreeGetText_AdFReeSprite, TimeFreeCoverSprite;
    Handle<TweenScale> TimeFreeGetText_AdFReeSprite_TS;
    Handle<Label> TimeFreeTimeLabel;
    /// The wait that the label shows.
    TimeSpan TimeFree_difftime;

    Handle<Panel> FadePanel;
    float m_FadeAlpha = 0;

    /// Both in the order of `ContentsState`.
    std::array<BottomUI, TabCount> BottomSpriteGroup;
    std::array<Handle<Object>, TabCount> ContentsGroup;

    /// What answers the calls of the folders below, for as long as the screens exist.
    std::shared_ptr<void> m_ports;
};

} // namespace ruvenhall
