#pragma once

#include "ui/common/portrait.h"
#include "ui/common/soldier_model.h"
#include "ui/common/ui_base.h"
#include "ui/growth/screen_parts.h"

#include <memory>
#include <vector>

namespace ruvenhall {

class Label;
class Slider;
struct SoldierSheet;

/// One soldier in full. The list that its record belongs to decides the buttons: a soldier of the squad or
/// the storage can be raised, moved and sold, an offer bought with honor, and one of the collection with soul
/// stones.
class UISoldierStatus : public UIBase {
public:
    bool Initialize() override;
    /// `openagain` changes the soldier of an open screen, without scaling in.
    void SetActive(bool isActive, bool openagain = false, std::shared_ptr<SoldierCellData> cell = nullptr);
    bool Close() override;
    void OnClickSprite(Object& obj) override;

    /// Redraws all that can change while it is open; with `isScrollUpdate` also the soldier tab, if shown.
    void Refresh(bool isScrollUpdate);
    /// Hides the figure while a screen above shows one of its own.
    void SetActive_DummySoldier(bool isActive) const { m_model.SetVisible(isActive); }

private:
    struct UISkillObject {
        Handle<Sprite> ground;
        Handle<Texture> SkillTexture;
        Handle<Label> SkillInfoLabel;
    };
    struct StatLine {
        Handle<Label> value;
        Handle<Label> bonus;
    };

    bool IsOwned() const;
    void DrawKind();
    void DrawButtons();
    void DrawStats(const SoldierSheet& sheet);
    void DrawSkills(const SoldierSheet& sheet);
    void DrawUpgrades();

    void AskToSell() const;
    void OpenRankPopup(int openType) const;

    std::shared_ptr<SoldierCellData> m_CellData;
    SoldierModel m_model;
    Portrait m_portrait;
    StarRow m_stars;
    Handle<Sprite> m_typeSprite;
    Handle<Label> m_typeLabel;
    Handle<Label> m_titleLabel;
    Handle<Label> m_levelLabel;
    Handle<Label> m_enchantLabel;
    Handle<Label> m_copiesLabel;
    Handle<Label> m_skillChanceLabel;
    /// In the order of the sheet's stats.
    std::vector<StatLine> m_statLines;
    std::vector<UISkillObject> m_SkillObjects;

    Handle<Slider> m_enchantBar;
    Handle<Sprite> m_enchantButton;
    Handle<Label> m_enchantCountLabel;
    Handle<Label> m_enchantPriceLabel;
    CoveredButton m_gradeUp;
    CoveredButton m_rankUp;
    Handle<Object> m_ownerButtons;
    Handle<Object> m_upgradeButtons;
    Handle<Object> m_honorBuyButton;
    Handle<Object> m_soulStoneBuyButton;
    Handle<Label> m_allocateLabel;
    Handle<Label> m_honorPriceLabel;
    Handle<Label> m_soulStonePriceLabel;
    Handle<Object> m_honorCounter;
    Handle<Object> m_soulStoneCounter;
    Handle<Label> m_honorLabel;
    Handle<Label> m_soulStoneLabel;
};

} // namespace ruvenhall
