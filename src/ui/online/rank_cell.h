#pragma once

#include "widgets/scroll_grid.h"

#include <cstdint>
#include <string>

namespace ruvenhall {

class Label;
class Texture;
struct RankDataInfo2;

struct RankCellData : RowData {
    explicit RankCellData(const RankDataInfo2& entry);

    /// With its colour tag.
    std::string m_Rank;
    int m_Flag;
    /// As the server sent it; it is never read for colour tags.
    std::string m_Nickname;
    std::int64_t m_Stage;
    bool onPodium;
};

/// A line of the rank list, and the player's own line below it.
class RankCell : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh() const;

private:
    void OnCreate() override;

    Handle<Label> m_NickName, m_Rank, m_Stage;
    Handle<Texture> m_Flag;
    Handle<Object> m_podium;
    std::shared_ptr<RankCellData> m_CellData;
};

} // namespace ruvenhall
