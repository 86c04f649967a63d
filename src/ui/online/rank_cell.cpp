/*
 * Turns an entry of the server's rank list into a row and draws it. The constructor of
 * `RankCellData` works out the rank's text and colour tag once, and `Refresh` only copies the
 * result to the widgets.
 */
#include "ui/online/rank_cell.h"

#include "constants/constant.h"
#include "protocol/ranking_messages.h"
#include "ui/online/flag_cell.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace ruvenhall {

RankCellData::RankCellData(const RankDataInfo2& entry)
    : m_Flag(entry.Flag),
      m_Nickname(entry.NickName),
      m_Stage(entry.Stage),
      onPodium(entry.Rank >= 1 && entry.Rank <= 3) {
    const std::array<std::string_view, 3> podium{Constant::Rank_Num1, Constant::Rank_Num2,
                                                 Constant::Rank_Num3};
    // `podium.at` is reached only for ranks 1 to 3: rank 2 reads index 1 and gets `Rank_Num2`,
    // while rank 14 gets `Rank_Num_Over4`. An unranked player shows a dash.
    m_Rank = onPodium ? podium.at(entry.Rank - 1) : Constant::Rank_Num_Over4;
    m_Rank += entry.Rank == RankDataInfo2::Unranked ? "-" : std::to_string(entry.Rank);
}

void RankCell::OnCreate() {
    m_NickName = Owner().Find<Label>("MyNickName_Label");
    m_Rank = Owner().Find<Label>("MyRank_Label");
    m_Stage = Owner().Find<Label>("MyScore_Label");
    m_Flag = Owner().Find<Texture>("Flag_Texture");
    m_podium = Owner().Find("Podium");
}

void RankCell::UpdateData(const std::shared_ptr<RowData>& data) {
    if (auto record = std::dynamic_pointer_cast<RankCellData>(data)) {
        m_CellData = std::move(record);
        Refresh();
    }
}

void RankCell::Refresh() const {
    // Takes the colour out of the tag for the lower ranks, since the nickname is coloured through
    // its label and not by a tag in its text.
    const Color plain = TaggedText::Parse(Constant::Rank_Num_Over4, {}).spans.back().color;
    m_Stage->text = std::to_string(m_CellData->m_Stage);
    ShowFlag(*m_Flag, m_CellData->m_Flag);
    m_NickName->text = m_CellData->m_Nickname;
    m_NickName->color = m_CellData->onPodium ? Color{} : plain;
    m_Rank->text = m_CellData->m_Rank;
    m_podium->SetActive(m_CellData->onPodium);
}

} // namespace ruvenhall
