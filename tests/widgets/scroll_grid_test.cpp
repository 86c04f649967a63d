/*
 * Checks that a long list builds few rows and scrolls properly by call, drag and wheel. Each row
 * carries its record's number and reports it when clicked, so a tap in the middle of the screen
 * tells how far the list has scrolled.
 */
#include "widgets/scroll_grid.h"

#include "engine/collider.h"
#include "engine/template.h"
#include "support/scene_fixture.h"

namespace ruvenhall {
namespace {

struct NumberRow : ScrollRow {
    void UpdateData(const std::shared_ptr<RowData>& data) override { number = data->m_Index; }
    // The handler reads the number at the time of the click, so it reports the record that the row
    // shows by then.
    void OnCreate() override {
        OnClick(Owner(), [this](Object&) { clicked = number; });
    }

    int number = -1;
    // Shared by all rows, so it must be reset to -1 before a tap or drag whose result matters.
    static inline int clicked = -1;
};

/// A list 500 tall in the middle of the screen, with 10,000 rows of 100.
class ScrollGrids : public SceneFixture {
protected:
    ScrollGrids() {
        RegisterComponent<NumberRow>("NumberRow");
        content.Write("Row.xml", "<Button size='400 100'><numberRow/></Button>");
        Open("<ScrollGrid size='400 500' row='Row' cell='400 100'/>");
        grid = FindObject("ScrollGrid").Get<ScrollGrid>();
        Fill(10000);
    }

    void Fill(int count) {
        // The grid is updated while empty as well, so each refill passes through a list without
        // rows.
        grid->data.clear();
        grid->UpdateAll();
        for (int i = 0; i < count; ++i)
            grid->data.emplace_back(std::make_shared<RowData>())->m_Index = i;
        grid->UpdateAll();
    }

    int RowInTheMiddle() {
        NumberRow::clicked = -1;
        Tap(Middle);
        return NumberRow::clicked;
    }

    Handle<ScrollGrid> grid;
};

TEST_F(ScrollGrids, OnlyTheRowsInViewExist) {
    // The middle lies 250 below the top of the list, inside row 2, which spans 200 to 300.
    EXPECT_EQ(RowInTheMiddle(), 2);
    // Far past the end, so the list stops with row 9995 on top and 9997 in the middle. Five rows
    // fill the view and a sixth is kept.
    grid->ScrollToRow(20000);
    EXPECT_EQ(RowInTheMiddle(), 9997);
    EXPECT_EQ(grid->Content().Children().size(), 6U);
}

TEST_F(ScrollGrids, ADragFromARowScrollsOnWithoutClickingAndComesToRest) {
    NumberRow::clicked = -1;
    Drag(Middle, Middle - Vec2(0, 200));
    EXPECT_EQ(NumberRow::clicked, -1);
    Advance(3);
    const float rest = grid->Offset();
    // The finger moved 200; anything beyond that is the list running on after the release.
    EXPECT_GT(rest, 300);
    Advance(1);
    EXPECT_EQ(grid->Offset(), rest);

    // Pulls far beyond the start, from where the list must return to exactly 0.
    Drag(Middle, Middle + Vec2(0, 2000));
    Advance(3);
    EXPECT_EQ(grid->Offset(), 0);
}

TEST_F(ScrollGrids, TheWheelScrollsUnlessTheListIsLocked) {
    // The event waits until the tap's first frame. Two notches move the list two rows, from 2 to
    // 4.
    engine->Post({InputEvent::Kind::Wheel, Middle, -2});
    EXPECT_EQ(RowInTheMiddle(), 4);
    grid->scrollable = false;
    engine->Post({InputEvent::Kind::Wheel, Middle, -2});
    Drag(Middle, Middle - Vec2(0, 200));
    EXPECT_EQ(RowInTheMiddle(), 4);
}

TEST_F(ScrollGrids, ARefilledListKeepsItsPlaceAndAShorterOneComesBack) {
    grid->ScrollToRow(50);
    Fill(100);
    EXPECT_EQ(RowInTheMiddle(), 52);
    Fill(3);
    // The list needs a frame to come back from its old offset. Three rows do not fill the view, so
    // they start at its top and row 2 is in the middle.
    Step();
    EXPECT_EQ(RowInTheMiddle(), 2);

    int rows = 0;
    grid->ForEachRow<NumberRow>([&](NumberRow&) { ++rows; });
    EXPECT_EQ(rows, 3);
}

} // namespace
} // namespace ruvenhall
