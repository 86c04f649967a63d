#pragma once

#include "foundation/big_integer.h"
#include "widgets/scroll_grid.h"

#include <vector>

namespace ruvenhall {

class Label;
class Texture;

/// The developer's scene "Samples": a puppet walking over the field among floating sparks, and a popup that
/// greets in four scripts above a list of ten thousand rows. It shows what a screen is made of, and needs no
/// player and no design table.
class SampleScene : public Component {
public:
    static constexpr int RowCount = 10'000;

private:
    /// The scene may open before the start scene has read the texts, and its captions need them.
    void Configure(const Settings& settings) override;
    void OnStart() override;
};

/// What one row of the sample list shows: its number, a picture and an amount that grows row by row.
struct SampleRowData : RowData {
    SampleRowData(int index, int icon, const BigInteger& amount);

    int m_Icon;
    BigInteger m_Amount;
};

class SampleRow : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;

private:
    void OnCreate() override;

    Handle<Label> m_Number, m_Amount;
    Handle<Texture> m_Icon;
};

} // namespace ruvenhall
