/*
 * Declares a popup that shares ownership of the cell data it was opened with, so it can redraw
 * itself from that data.
 */
#pragma once

#include "ui/common/ui_base.h"

#include <memory>

namespace ruvenhall {

class Label;
class Sprite;
struct BoxCellData;

/// What a box can hold, and how long it stays locked.
class UIBoxInfoPopup : public UIBase {
public:
    bool Initialize() override;
    // Opening needs a celldata with a valid DB; closing ignores the argument.
    bool SetActive(bool isActive, std::shared_ptr<BoxCellData> celldata = nullptr);
    // Reads m_CellData without a null check, so it may run only after an opening.
    void DataRefresh();
    void OnClickSprite(Object& obj) override;

private:
    void BounceBox();

    Handle<Label> m_NameLabel;
    Handle<Sprite> m_BoxIconSprite;
    Handle<Label> m_HonorLabel;
    Handle<Label> m_CaratLabel;
    Handle<Label> m_LockReleaseTimeLabel;
    Handle<Label> m_EquipGradeLabel;
    std::shared_ptr<BoxCellData> m_CellData;
};

} // namespace ruvenhall
