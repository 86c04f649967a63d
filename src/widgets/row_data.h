#pragma once

namespace ruvenhall {

/// What a row of a list shows.
struct RowData {
    virtual ~RowData() = default;

    /// The row's place, as numbered by the list that holds it.
    int m_Index = 0;
};

} // namespace ruvenhall
