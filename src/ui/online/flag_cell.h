#pragma once

#include "widgets/scroll_grid.h"

#include <array>

namespace ruvenhall {

class Texture;

/// The flag of a player whose country has none.
inline constexpr int NeutralFlag = 255;

/// Shows a flag by a number from outside: nothing for 0, and the neutral flag for one that does not exist.
void ShowFlag(Texture& texture, int flag);

struct FlagCellData : RowData {
    /// The row holds the eight flags after this number; at `NeutralFlag` it holds that one alone.
    int m_StartNum = 0;
};

/// A row of the flag picker. Every flag but the player's own lies under a cover.
class FlagCell : public ScrollRow {
public:
    static constexpr int Slots = 8;

    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh() const;

private:
    void OnCreate() override;
    void OnClickSprite(int slot) const;
    /// 0 for an empty slot.
    int FlagAt(int slot) const;

    std::array<Handle<Object>, Slots> m_IconTextures_Obj;
    std::array<Handle<Texture>, Slots> m_IconTextures;
    std::array<Handle<Texture>, Slots> m_IconCoverTextures;
    std::shared_ptr<FlagCellData> m_CellData;
};

} // namespace ruvenhall
