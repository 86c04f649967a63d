/*
 * Sets up the main user interface and keeps its balances, nickname and badges current. Initialize
 * creates the screens, binds the scene's widgets, connects the ports and selects the first tab
 * before it lets OnUpdate work. The refresh methods read PlayerMgr and write to widgets found
 * during binding, so they must not run earlier. Taps on HUD buttons are all sent to OnClickSprite.
 */
#include "ui/main/ui_mgr.h"

#include "engine/collider.h"
#include "foundation/db_records.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "ui/main/screen_ports.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <algorithm>

namespace ruvenhall {

bool UIMgr::Initialize() {
    // Found before anything else because CancelFade writes to the panel, clearing it before the
    // screens are built.
    FadePanel = FindObject("Fade Panel").Get<Panel>();
    CancelFade();
    CreateScreens();
    BindHud();
    BindTabBar();
    CreateSkillButtons();
    // Not before: from here on a rule may refresh any screen without asking whether it exists.
    m_ports = ConnectScreenPorts();
    // Needs the screens and the tab bar, since it hides four tabs and shows one. Passing true
    // keeps an unfinished tutorial from refusing it.
    SetContentsState(Tab::Quest, true);
    CreateRankingScreens();

    ChangeNickName();
    CheckTimeFree_Start();
    CompareNewSprite();
    CheckItemNewEnchant();
    // Set last: from the next frame OnUpdate uses everything made above.
    m_InitEnd = true;
    return true;
}

void UIMgr::BindHud() {
    GoldAttachObj = FindObject("Gold Attach Obj");
    WorldEffect_Trans = FindObject("World Effect Camera");
    Object& worldBox = FindObject("World Box Sprite");
    WorldBoxSprite = worldBox.Get<Sprite>();
    WorldBoxSpriteCol = worldBox.Get<Collider>();
    WorldBoxSprite_TS = worldBox.Get<TweenScale>();
    // The scene's own state is not relied on; the box starts invisible and cannot be tapped.
    HideWorldBox();

    const Object& goods = FindObject("Goods Group");
    GoldLabel = goods.Find<Label>("Gold Label");
    GoldSprite = goods.Find<Sprite>("Gold Sprite");
    HonorLabel = goods.Find<Label>("Honor Label");
    HonorSprite = goods.Find<Sprite>("Honor Sprite");
    CaratLabel = goods.Find<Label>("Carat Label");
    CaratSprite = goods.Find<Sprite>("Carat Sprite");
    SoulStoneLabel = goods.Find<Label>("SoulStone Label");
    SoulStoneSprite = goods.Find<Sprite>("SoulStone Sprite");

    const Object& hud = FindObject("Top UI Group");
    NewAchievementSprite = hud.Find<Sprite>("New Achievement Sprite");
    NewDailyAchievementSprite = hud.Find<Sprite>("New Daily Achievement Sprite");
    NewBoxSprite = hud.Find<Sprite>("New Box Sprite");
    PlayerSoldierTeamLevelLabel = hud.Find<Label>("Player Soldier Team Level Label");
    // The sprite and the tween below are two components of the same object; CheckRevivalFX
    // switches them together.
    m_RevivalSprite_fx = hud.Find<Sprite>("Revival fx");
    m_RevivalSprite_fx_TA = hud.Find<TweenAlpha>("Revival fx");
    m_RevivalAlarmSprite = hud.Find<Sprite>("Revival Alarm");
    StageSprite = hud.Find<Sprite>("Stage Sprite");
    StageCountLabel = hud.Find<Label>("Stage Count Label");
    NickName_Sprite = hud.Find("NickName_Sprite");
    NickName_Label = hud.Find<Label>("NickName_Label");
    BindFreeBox(hud);

    // Each name here has a branch in OnClickSprite. A name added without one would give a button
    // that takes taps and does nothing.
    for (const char* name :
         {"Player Icon Sprite", "Option Sprite", "Cheat Sprite", "GamesService Achievement Sprite",
          "GamesService LeaderBoards Sprite", "Daily Achievement Sprite", "Box Sprite", "Achievement Sprite",
          "Collection Soldier Sprite", "Collection Equip Sprite", "Attribute Sprite", "Ranking_Sprite",
          "MoreGames Sprite", "Revival Sprite", "Time Free Obj"})
        Wire(hud.Find(name));
}

// Alpha alone would leave an invisible box that still takes taps, so the collider and the tween
// are switched off as well.
void UIMgr::HideWorldBox() const {
    WorldBoxSprite->SetAlpha(0);
    WorldBoxSpriteCol->SetEnabled(false);
    WorldBoxSprite_TS->SetEnabled(false);
}

void UIMgr::Wire(Object& button) {
    OnClick(button, [this](Object& ptr) { OnClickSprite(ptr); });
}

// The table follows the values of GoodsType, with 1 for Gold up to 4 for SoulStone. Value 0
// returns null, which callers must check; anything past 4 makes at() throw std::out_of_range.
Label* UIMgr::GoodsLabel(GoodsType goods) const {
    const std::array<Label*, 5> labels{nullptr, GoldLabel.Get(), HonorLabel.Get(), CaratLabel.Get(),
                                       SoulStoneLabel.Get()};
    return labels.at(static_cast<std::size_t>(goods));
}

// Uses the same order as GoodsLabel, so a new goods type needs an entry in both tables.
Sprite* UIMgr::GoodsSprite(GoodsType goods) const {
    const std::array<Sprite*, 5> icons{nullptr, GoldSprite.Get(), HonorSprite.Get(), CaratSprite.Get(),
                                       SoulStoneSprite.Get()};
    return icons.at(static_cast<std::size_t>(goods));
}

void UIMgr::ShowBalances() const {
    const PlayerMgr& player = PlayerMgr::Instance();
    // These four types have labels, so the result is used without a null check.
    for (const GoodsType goods : {GoodsType::Gold, GoodsType::Honor, GoodsType::Carat, GoodsType::SoulStone})
        GoodsLabel(goods)->text = BalanceText(goods, player.Balance(goods));
    PlayerSoldierTeamLevelLabel->text = std::to_string(player.m_SoldierTeamLevel);
}

void UIMgr::ChangeNickName() const {
    NickName_Label->text = PlayerMgr::Instance().RankingNickname;
    // An empty nickname hides the plate, and MainScreen::ShowsNickname reads the same label.
    NickName_Sprite->SetActive(!NickName_Label->text.empty());
}

// Recomputes the three badges from the player's lists; an empty list hides its badge. An
// achievement counts when it has succeeded and its reward is still unclaimed, and its DB record
// must be set.
void UIMgr::CompareNewSprite() const {
    const PlayerMgr& player = PlayerMgr::Instance();
    const auto anyToClaim = [&player](AchievementSubType list) {
        return std::ranges::any_of(player.Achievement, [list](const auto& achievement) {
            return achievement->DB->SubType == list && achievement->Success && !achievement->Reward;
        });
    };
    NewDailyAchievementSprite->SetActive(anyToClaim(AchievementSubType::Daily));
    NewAchievementSprite->SetActive(anyToClaim(AchievementSubType::Normal));
    // Entries marked Explan never count. Of the rest, an unopened box lights the badge, and an
    // opened one does so when Success is set.
    NewBoxSprite->SetActive(std::ranges::any_of(
        player.Box, [](const auto& box) { return !box->Explan && (!box->Open || box->Success); }));
}

void UIMgr::CheckItemNewEnchant() const {
    // The skill is tested before its MaxLevel is read, so items without one are passed over. At
    // level 3 of 10 with 5 copies and 5 needed the badge lights; with 4 copies, or at level 10, it
    // does not.
    ItemNewEnchantSprite->SetActive(std::ranges::any_of(PlayerMgr::Instance().Item, [](const auto& item) {
        return !item->Explan && item->skill && item->Level != item->skill->MaxLevel &&
               item->Count >= item->NeedLevelUpItemCount();
    }));
}

} // namespace ruvenhall
