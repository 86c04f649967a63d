#pragma once

#include "widgets/scroll_grid.h"

namespace ruvenhall {

class Label;
class Sprite;
class Texture;
struct DungeonCellData;

/// A row of the dungeon tab: a dungeon's name, level and reward, and the button that enters it. Entering
/// costs nothing; only a win uses up an entry.
class DungeonCell : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();

    /// The start for a device that must show the interstitial first, with the game and its music stopped.
    void IOS_DungeonStart() const;

private:
    void OnCreate() override;
    void OnClickSprite() const;

    Handle<Label> m_TitleLabel;
    Handle<Label> m_SubLabel;
    Handle<Texture> m_DungeonSprite;
    Handle<Sprite> m_rewardSprite;
    std::shared_ptr<DungeonCellData> m_CellData;
};

} // namespace ruvenhall
