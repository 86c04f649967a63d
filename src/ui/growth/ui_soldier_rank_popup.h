#pragma once

#include "ui/common/portrait.h"
#include "ui/common/soldier_model.h"
#include "ui/common/ui_base.h"
#include "ui/growth/screen_parts.h"

#include <memory>

namespace ruvenhall {

class Label;

/// Shows what a grade up or a rank up takes and what comes of it. Its button works only for a fully enchanted
/// soldier with a spare copy, and only while the player can pay.
class UISoldierRankPopup : public UIBase {
public:
    /// The open types.
    static constexpr int GradeUp = 1;
    static constexpr int RankUp = 2;

    bool Initialize() override;
    /// Holds for every opening from now on.
    void SetOpenType(int _opentype) { m_opentype = _opentype; }
    void SetActive(bool isActive, std::shared_ptr<SoldierCellData> celldata = nullptr);
    /// Also gives the detail screen its figure back.
    bool Close() override;
    void OnClickSprite(Object& obj) override;

private:
    /// One of the two soldiers that go into the upgrade.
    struct Side {
        void Show(const DBSoldier& kind, int transcend, bool ready) const;

        Portrait portrait;
        Handle<Object> warning;
        Handle<Object> cover;
    };

    void Draw(const DBSoldier* result);
    void CreateSoldier(const DBSoldier& createsoldier);

    int m_opentype = GradeUp;
    std::shared_ptr<SoldierCellData> m_CellData;
    SoldierModel m_model;
    Side m_soldier;
    Side m_sacrifice;
    CoveredButton m_gradeUp;
    CoveredButton m_rankUp;
    Handle<Label> m_gradeUpPriceLabel;
    Handle<Label> m_rankUpPriceLabel;
    StarRow m_nextStars;
    Handle<Label> m_titleLabel;
    Handle<Label> m_enchantLabel;
    Handle<Object> m_light;
};

} // namespace ruvenhall
