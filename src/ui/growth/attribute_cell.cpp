/*
 * Draws one attribute row and handles its upgrade button. `UpdateData` takes the record and
 * `Refresh` redraws the row from it, comparing the value now with the value one level up and
 * leaving the price to `DrawPrice`. A tap asks `PlayerMgr` to upgrade the record; if that
 * succeeds, the balance display, the list and the other screens that depend on the bonus are
 * updated. `OnCreate` must have found the widgets before any of this.
 */
#include "ui/growth/attribute_cell.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "foundation/enum_names.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "player/balance_text.h"
#include "player/player_mgr.h"
#include "runtime/sound_mgr.h"
#include "services/analytics_mgr.h"
#include "ui/growth/effect_text.h"
#include "ui/growth/level_row.h"
#include "ui/growth/ui_attribute.h"
#include "ui/growth/ui_quest.h"
#include "ui/main/ui_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

// Gives the bonus at any level, without its unit, so `Refresh` can call it for the next level too.
// Most types grow in equal steps: 0.5 per level makes 5 at level 10.
std::string ValueText(const DBSkill& skill, int level) {
    const float gained = skill.UpgradeValue * static_cast<float>(level);
    switch (skill.Type) {
    case SkillType::Increase_Attack_All:
    case SkillType::Increase_HP_All:
    case SkillType::Increase_SkillDamage_All:
    case SkillType::Increase_CriticalDamage_All: {
        // These four take their value from a table row for the level instead of multiplying; a
        // level without a row shows "0".
        const auto* row = DBMgr::Get<DBLevelAttribute>(level);
        return row ? ShortBalanceText(row->BigInc()) : "0";
    }
    case SkillType::Increase_Get_Quest:
        // This effect lowers a time, so the row shows what is left of the default: 2 per level at
        // level 3 takes 6 off it.
        return PlainNumberText(Constant::DefaultRandGetQuestTime - gained);
    default:
        return PlainNumberText(gained);
    }
}

// These three types are shown as bare numbers, the others as percentages.
const char* UnitOf(SkillType type) {
    const bool counted = type == SkillType::Increase_DungeonCount || type == SkillType::Decrease_Skill_Time ||
                         type == SkillType::Increase_Get_Quest;
    return counted ? "" : "%";
}

bool ChangesQuests(SkillType type) {
    // This relies on the declaration order of `SkillType`: whatever lies between the two ends
    // counts as a quest effect, so an enumerator added there is included.
    return type >= SkillType::Decrease_QuestTime && type <= SkillType::Decrease_QuestUpgradeGold;
}

} // namespace

void AttributeCell::OnCreate() {
    const Object& row = Owner();
    m_TitleLabel = row.Find<Label>("Title Label");
    m_IconTexture = row.Find<Texture>("Icon Texture");
    m_ExplainLabel = row.Find<Label>("Explain Label");
    m_MaxLevelLabel = row.Find<Label>("Max Level Label");
    m_UpgradeGoodsSprite = row.Find<Sprite>("Upgrade Goods Sprite");
    m_UpgradePriceLabel = row.Find<Label>("Upgrade Price Label");
    m_UpgradeCoverSprite = row.Find<Sprite>("Upgrade Cover Sprite");
    m_UpgradeMaxLabel = row.Find<Label>("Upgrade Max Label");
    OnClick(row.Find("Upgrade Sprite"), [this](Object&) { OnClickSprite(); });
}

void AttributeCell::UpdateData(const std::shared_ptr<RowData>& data) {
    // A record of another class or null is ignored, and the row keeps what it showed.
    if (auto attribute = std::dynamic_pointer_cast<AttributeCellData>(data)) {
        m_CellData = std::move(attribute);
        Refresh();
    }
}

void AttributeCell::Refresh() {
    const DBSkill& skill = *m_CellData->DB;
    const int level = m_CellData->Level;
    // A level above the maximum also counts as the top, so no next value or price is drawn for it.
    const bool atTop = level >= skill.MaxLevel;
    const std::string plain = ValueText(skill, level);
    // `Increase_Critical_All` formats its current value through `Util::StrParse`. The title and
    // the left side of the arrow use that form, while the next level and a maxed row use
    // `ValueText`.
    const std::string now = skill.Type == SkillType::Increase_Critical_All
                                ? Util::StrParse(skill.UpgradeValue * static_cast<float>(level))
                                : plain;
    const char* unit = UnitOf(skill.Type);

    m_IconTexture->SetNumber(skill.Icon);
    m_TitleLabel->text = EffectText(skill, now);
    m_MaxLevelLabel->text = fmt::format("Lv. {} [A3A3A3FF]/ {}", level, skill.MaxLevel);
    m_ExplainLabel->text =
        atTop ? fmt::format("{}{}{}", Constant::WhiteColor, plain, unit)
              : fmt::format("{}{}{} {}▶ {}{}", Constant::WhiteColor, now, unit,
                            Constant::BottomTabActiveColor, ValueText(skill, level + 1), unit);

    m_UpgradeGoodsSprite->SetActive(!atTop);
    m_UpgradePriceLabel->SetActive(!atTop);
    m_UpgradeMaxLabel->SetActive(atTop);
    m_UpgradeCoverSprite->SetActive(atTop);
    // This has to come after the lines above, because it may change the visibility they set: it
    // covers the button when the balance is too low and hides a price in unsupported goods.
    if (!atTop)
        DrawPrice();
}

void AttributeCell::DrawPrice() {
    const GoodsType goods = m_CellData->DB->Goods;
    if (goods != GoodsType::Honor && goods != GoodsType::Carat) {
        Log::Error("m_UpgradeGoodsSprite Type Error");
        m_UpgradeGoodsSprite->SetActive(false);
        m_UpgradePriceLabel->SetActive(false);
        return;
    }
    const bool honor = goods == GoodsType::Honor;
    const int price = m_CellData->UpgradePrice();
    m_UpgradeGoodsSprite->SetSprite(honor ? Constant::HonorSpriteName : Constant::CaratSpriteName);
    m_UpgradePriceLabel->text =
        fmt::format("{}{}", honor ? Constant::HonorColor : Constant::CaratColor, price);
    // A balance equal to the price is enough: 100 against a price of 100 leaves the button
    // uncovered.
    m_UpgradeCoverSprite->SetActive(PlayerMgr::Instance().Balance(goods) < price);
}

void AttributeCell::OnClickSprite() const {
    SoundMgr::Instance().Play_Button_Touch();
    PlayerMgr& player = PlayerMgr::Instance();
    const DBSkill& skill = *m_CellData->DB;
    // `balance` refers to the live amount while `before` is a copy. If the upgrade takes 120 from
    // 500, they read 380 and 500 afterwards, the two ends that `UpdateGoods` needs.
    const BigInteger& balance = skill.Goods == GoodsType::Carat ? player.m_Carat_New : player.m_Honor_New;
    const BigInteger before = balance;
    // A refused upgrade ends here, before anything is redrawn or reported.
    if (!player.UpgradeAttribute(m_CellData))
        return;

    UIMgr& ui = UIMgr::Instance();
    ui.Attribute->UpdateGoods(UIGoodsText::Tween, skill.Goods, before, balance);
    if (skill.Goods == GoodsType::Honor)
        ui.Attribute->IsUpgrade = true;
    AnalyticsMgr::Instance().AttributeData(std::string(NameOf(skill.Type)));
    // The covers of other rows can depend on the same balance, so the list is refreshed and not
    // this row alone.
    ui.Attribute->ScrollRefresh();
    ShowLevelUp(m_IconTexture->Owner());

    if (ChangesQuests(skill.Type))
        ui.Quest->UpdateCellRefresh();
    PlayerMgr::RebuildShownSoldierTab();
}

} // namespace ruvenhall
