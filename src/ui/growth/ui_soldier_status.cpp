/*
 * Shows the soldier whose record it holds and turns clicks into requests. Opening stores the
 * record, draws what depends on its kind and its list, and then calls Refresh, which draws the
 * balances, enchant state, stats, skills and upgrade buttons and can run again while the screen is
 * open. Enchanting and moving go straight to PlayerMgr, buying and selling first ask for
 * confirmation, and grade up and rank up go through the rank popup. The figure is hidden before
 * that popup opens, and the popup's Close brings it back.
 */
#include "ui/growth/ui_soldier_status.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/balance_text.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/ad_mgr.h"
#include "ui/common/ui_active_mgr.h"
#include "ui/growth/soldier_sheet.h"
#include "ui/growth/ui_soldier_rank_popup.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/slider.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

constexpr std::string_view ToStorageText = "1000000031";
constexpr std::string_view LockedSkillText = "1000000089";
constexpr std::string_view SellQuestion = "1000000163";

constexpr int LockedSkillIcon = 105;
/// Where the enchant button stands when it shares its group with another.
constexpr float EnchantBesideUpgrade = -166;

struct StatPlace {
    const char* name;
    SoldierSheet::Stat SoldierSheet::*stat;
};
// Each name leads to two labels, such as "HP Value Label" and "HP Value Plus Label", and the
// member pointer picks the matching stat of the sheet. Initialize and DrawStats both walk this
// table, so a row's index is also its index in m_statLines.
constexpr std::array<StatPlace, 7> StatPlaces{{{"HP", &SoldierSheet::hp},
                                               {"Atk", &SoldierSheet::attack},
                                               {"Atk Speed", &SoldierSheet::attackSpeed},
                                               {"Speed", &SoldierSheet::moveSpeed},
                                               {"Cri", &SoldierSheet::critical},
                                               {"CriDmg", &SoldierSheet::criticalDamage},
                                               {"Recovery", &SoldierSheet::recovery}}};

} // namespace

bool UISoldierStatus::Initialize() {
    Bind("Soldier Status Group Panel");
    m_model = SoldierModel(MainPanel->Owner());
    m_portrait = Portrait(Find("Portrait"));
    m_stars = StarRow(Find("Star Sprite"));
    m_typeSprite = Find<Sprite>("Soldier Type Sprite");
    m_typeLabel = Find<Label>("Soldier Type Label");
    m_titleLabel = Find<Label>("Title Label");
    m_levelLabel = Find<Label>("Soldier Level Label");
    m_enchantLabel = Find<Label>("Soldier Enchant Label");
    m_copiesLabel = Find<Label>("no_Label");
    m_skillChanceLabel = Find<Label>("Skill Type Label");
    for (const StatPlace& place : StatPlaces)
        m_statLines.push_back({Find<Label>(fmt::format("{} Value Label", place.name)),
                               Find<Label>(fmt::format("{} Value Plus Label", place.name))});
    // The order matters: DrawSkills puts the sheet's first skill into the first slot, and so on.
    for (const char* name : {"Skill One Object", "Skill Two Object", "Skill Three Object"}) {
        const Object& slot = Find(name);
        m_SkillObjects.push_back(
            {slot.Get<Sprite>(), slot.Find<Texture>("Skill Texture"), slot.Find<Label>("Skill Info Label")});
    }

    m_enchantBar = Find<Slider>("Enchant Need Scroll");
    m_enchantCountLabel = Find<Label>("Enchant Value Label");
    m_enchantButton = Find<Sprite>("Level Up Honor Sprite");
    m_enchantPriceLabel = Find<Label>("Level Up Honor Label");
    m_gradeUp = {Find("Grade Up Sprite"), Find("Grade Up Cover Sprite")};
    m_rankUp = {Find("Rank Up Sprite"), Find("Rank Up Cover Sprite")};
    m_ownerButtons = Find("Left Bottom Group");
    m_upgradeButtons = Find("UpgradeObj");
    m_allocateLabel = Find<Label>("Allocate Label");
    m_honorBuyButton = Find("BuySprite_Honor");
    m_honorPriceLabel = Find<Label>("BuyLabel_Honor");
    m_soulStoneBuyButton = Find("BuySprite_SoulStone");
    m_soulStonePriceLabel = Find<Label>("BuyLabel_SoulStone");
    m_honorCounter = Find("Player Honor Sprite");
    m_honorLabel = Find<Label>("Player Honor Label");
    m_soulStoneCounter = Find("Player SoulStone Sprite");
    m_soulStoneLabel = Find<Label>("Player SoulStone Label");

    // OnClickSprite has a branch for each of these names except "Esc Sprite" and "Black BG", which
    // fall through to its closing branch.
    Wire({"BuySprite_Honor", "BuySprite_SoulStone", "Rank Up Sprite", "Grade Up Sprite",
          "Level Up Honor Sprite", "Sell Sprite", "Allocate Sprite", "Esc Sprite", "Black BG",
          "Soldier BG Two"});
    return true;
}

// Opening needs a record, since DrawKind dereferences it without a check. Closing leaves the
// stored record in place.
void UISoldierStatus::SetActive(bool isActive, bool openagain, std::shared_ptr<SoldierCellData> cell) {
    if (!isActive) {
        Dismiss();
        return;
    }
    m_CellData = std::move(cell);
    MainPanel->SetActive(true);
    DrawKind();
    DrawButtons();
    Refresh(false);
    // The figure may still be hidden from an earlier visit to the rank popup.
    m_model.SetVisible(true);
    // Show stands first in the condition so that the model also changes when `openagain` is set;
    // only the scaling is skipped then.
    if (m_model.Show(*m_CellData->DB) && !openagain)
        ScaleIn(*m_ObjectPanel);
    UIActiveMgr::Instance().Push(*this);
}

bool UISoldierStatus::Close() {
    m_model.Destroy();
    return UIBase::Close();
}

bool UISoldierStatus::IsOwned() const {
    return m_CellData->ScrollType == SoldierScrollType::Soldier ||
           m_CellData->ScrollType == SoldierScrollType::SoldierStorage;
}

// Runs only from SetActive. Stars, level and buy prices are therefore not redrawn by Refresh, and
// a change to them shows only after another SetActive.
void UISoldierStatus::DrawKind() {
    const DBSoldier& kind = *m_CellData->DB;
    m_titleLabel->text = SoldierName(kind);
    m_stars.Show(kind.Rank, m_CellData->Transcend);
    m_levelLabel->text = LevelText(*m_CellData);
    m_honorPriceLabel->text = std::to_string(kind.BuyHonorPrice());
    m_soulStonePriceLabel->text = std::to_string(kind.BuySoulStonePrice());
    if (const auto look = ClassLookOf(kind)) {
        m_typeSprite->SetSprite(look->badge);
        m_typeLabel->text = DBMgr::GetText(look->nameId);
    }
}

// For a soldier in storage this shows the owner and upgrade buttons and the honor counter, hides
// both buy buttons and the soul stone counter, and labels the move button with the squad text.
void UISoldierStatus::DrawButtons() {
    const SoldierScrollType place = m_CellData->ScrollType;
    const bool fromCollection = place == SoldierScrollType::SoldierCollection;
    m_ownerButtons->SetActive(IsOwned());
    m_upgradeButtons->SetActive(IsOwned());
    m_honorBuyButton->SetActive(place == SoldierScrollType::SoldierBuy);
    m_soulStoneBuyButton->SetActive(fromCollection);
    m_honorCounter->SetActive(!fromCollection);
    m_soulStoneCounter->SetActive(fromCollection);
    m_allocateLabel->text =
        DBMgr::GetText(place == SoldierScrollType::Soldier ? ToStorageText : TextId::ToSquad);
}

void UISoldierStatus::Refresh(bool isScrollUpdate) {
    // There is no record before the first opening. Afterwards the last one is kept, so a call on a
    // closed screen still redraws its widgets.
    if (!m_CellData)
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    m_honorLabel->text = BalanceText(GoodsType::Honor, player.m_Honor_New);
    m_soulStoneLabel->text = BalanceText(GoodsType::SoulStone, player.m_SoulStone_New);
    m_portrait.Show(*m_CellData);
    m_copiesLabel->text = CopiesText(*m_CellData);
    m_copiesLabel->SetActive(m_CellData->HaveSoldier >= 1);
    m_enchantLabel->text = EnchantText(*m_CellData);

    // Worked out once per redraw and shared, so stats and skills come from the same state of the
    // soldier.
    const SoldierSheet sheet(*m_CellData);
    DrawStats(sheet);
    DrawSkills(sheet);
    DrawUpgrades();
    if (isScrollUpdate)
        PlayerMgr::RebuildShownSoldierTab();
}

void UISoldierStatus::DrawStats(const SoldierSheet& sheet) {
    for (std::size_t line = 0; line < StatPlaces.size(); ++line) {
        const SoldierSheet::Stat& stat = sheet.*StatPlaces[line].stat;
        m_statLines[line].value->text = stat.value;
        m_statLines[line].bonus->text = stat.bonus;
    }
}

// Slots beyond the sheet's skills get the locked icon and text. With one known skill, slot 0 shows
// it, and slots 1 and 2 are dimmed with their text at 0.6 alpha. Skills beyond the number of slots
// are not shown.
void UISoldierStatus::DrawSkills(const SoldierSheet& sheet) {
    m_skillChanceLabel->text = sheet.skillChance;
    const SoldierSheet::Skill locked{LockedSkillIcon, "[FFEAB2]" + DBMgr::GetText(LockedSkillText)};
    for (std::size_t slot = 0; slot < m_SkillObjects.size(); ++slot) {
        const bool known = slot < sheet.skills.size();
        const SoldierSheet::Skill& skill = known ? sheet.skills[slot] : locked;
        const UISkillObject& view = m_SkillObjects[slot];
        view.ground->SetSprite(known ? "Skin_RowSmall" : "Skin_RowSmallDim");
        view.SkillTexture->SetNumber(skill.icon);
        view.SkillInfoLabel->text = skill.text;
        view.SkillInfoLabel->SetAlpha(known ? 1 : 0.6f);
    }
}

void UISoldierStatus::DrawUpgrades() {
    const SoldierCellData& soldier = *m_CellData;
    const bool full = soldier.Enchant >= Constant::MaxSoldierEnchant;
    // The cast comes before the division to keep the fraction: with a maximum of 10, an enchant of
    // 3 gives 0.3, where integer division would give 0.
    m_enchantBar->SetValue(static_cast<float>(soldier.Enchant) / Constant::MaxSoldierEnchant);
    m_enchantCountLabel->text = fmt::format("{} / {}", soldier.Enchant, Constant::MaxSoldierEnchant);
    m_enchantPriceLabel->text = full ? DBMgr::GetText(TextId::Max) : std::to_string(soldier.EnchantPrice());
    m_enchantButton->SetAlpha(full ? 0.5f : 1);
    // Fading alone would leave the button clickable, so the collider is switched off too.
    m_enchantButton->Owner().Get<Collider>().SetEnabled(!full);

    // At most one of the two upgrades applies: a soldier with a next record can grade up, and one
    // without can rank up only at the top rank. With neither, the enchant button moves to x = 0.
    const bool grades = soldier.DB->NextIndex != 0;
    const bool ranks = !grades && soldier.DB->Rank == Constant::MaxRank;
    // Enchant, spare copies and honor are not checked here; the rank popup tests them before its
    // own button becomes usable.
    m_gradeUp.Show(grades, grades);
    m_rankUp.Show(ranks, soldier.Transcend < Constant::MaxSoldierTranscend);
    m_enchantButton->Owner().position.x = grades || ranks ? EnchantBesideUpgrade : 0;
}

void UISoldierStatus::OnClickSprite(Object& obj) {
    SoundMgr& sound = SoundMgr::Instance();
    if (obj.name == "Level Up Honor Sprite") {
        sound.Play_Button_Touch();
        PlayerMgr::Instance().SoldierEnchant(m_CellData);
    } else if (obj.name == "Allocate Sprite") {
        sound.Play_Button_Touch();
        PlayerMgr::Instance().SoldierChange(m_CellData);
    } else if (obj.name == "Grade Up Sprite") {
        OpenRankPopup(UISoldierRankPopup::GradeUp);
    } else if (obj.name == "Rank Up Sprite") {
        OpenRankPopup(UISoldierRankPopup::RankUp);
    } else if (obj.name == "Sell Sprite") {
        AskToSell();
    } else if (obj.name == "BuySprite_Honor") {
        AskToConfirm(TextId::BuySoldierQuestion, m_CellData, UiYesNoPopupType::SoldierBuy);
    } else if (obj.name == "BuySprite_SoulStone") {
        // The question is the same as for honor; the popup type alone tells the two purchases
        // apart.
        AskToConfirm(TextId::BuySoldierQuestion, m_CellData, UiYesNoPopupType::SoldierBuyCollection);
    } else if (obj.name == "Soldier BG Two") {
        // A click on the soldier's background makes the figure attack and leaves the screen open.
        m_model.Attack();
    } else {
        sound.Play_Button_Touch();
        SetActive(false);
        // Otherwise the banner belongs to the shop or the collection, which stays open.
        if (IsOwned())
            AdMgr::Instance().HideBanner();
    }
}

// Refuses only when the soldier is in the squad and is its sole member. A soldier in storage can
// be sold even while the squad holds just one.
void UISoldierStatus::AskToSell() const {
    if (m_CellData->ScrollType != SoldierScrollType::Soldier || PlayerMgr::Instance().Soldier.size() != 1)
        return AskToConfirm(SellQuestion, m_CellData, UiYesNoPopupType::SoldierSell);
    SoundMgr::Instance().Play_OpenPopup();
    ShowToast(TextId::SquadNeedsOne);
}

// The type must be set before SetActive, because the popup picks its result and texts by it while
// opening and would otherwise use the type of the previous visit.
void UISoldierStatus::OpenRankPopup(int openType) const {
    SoundMgr::Instance().Play_OpenPopup();
    SetActive_DummySoldier(false);
    UISoldierRankPopup& popup = *UIMgr::Instance().SoldierRank;
    popup.SetOpenType(openType);
    popup.SetActive(true, m_CellData);
}

} // namespace ruvenhall
