/*
 * Checks the list control's editing calls and the rows that display its records. The fixture
 * writes a list and a row template, and each test fills the list with single letters. A record's
 * m_Index must match its place after every change, because callers name records by that number.
 */
#include "engine/resources.h"
#include "engine/template.h"
#include "support/engine_fixture.h"
#include "ui/common/gui_test_scroll_view.h"

#include <gmock/gmock.h>

namespace ruvenhall {
namespace {

struct Letter : RowData {
    explicit Letter(char value) : value(value) {}
    char value;
};

struct LetterRow : ScrollRow {
    void UpdateData(const std::shared_ptr<RowData>& data) override {
        // The cast is unchecked and holds because Fill adds nothing but Letter records.
        shown = static_cast<Letter&>(*data).value;
    }
    char shown = 0;
};

class ListControlTest : public EngineFixture {
protected:
    // The template can be loaded only after UseOwnContent, which restarts the engine on the folder
    // written here. The restart would also destroy a list made earlier.
    ListControlTest() {
        RegisterComponent<GUITestScrollView>("ListControl");
        RegisterComponent<LetterRow>("LetterRow");
        content.Write("Row.xml", "<LetterRow/>");
        content.Write("List.xml",
                      R"(<ListControl><ScrollGrid row="Row" size="100 300" cell="100"/></ListControl>)");
        UseOwnContent();
        list = Resources::LoadTemplate("List")->Instantiate().Get<GUITestScrollView>();
    }

    void Fill(std::string_view letters) {
        list->RemoveAll();
        for (const char letter : letters)
            list->Add(std::make_shared<Letter>(letter));
    }

    /// Each record's letter and number.
    std::string Listed() const {
        // Two records A and B read as "A0B1".
        std::string text;
        for (const auto& record : list->GetListData())
            text += static_cast<Letter&>(*record).value + std::to_string(record->m_Index);
        return text;
    }

    Handle<GUITestScrollView> list;
};

TEST_F(ListControlTest, EveryChangeLeavesTheRecordsNumberedByTheirPlace) {
    // Each change starts from a fresh ABC. Remove() without a number takes the first record.
    // Remove(3) is past the end, and ChangeFront(0) and ChangeBack(2) move a record to where it
    // already is, so these three leave the list as it was.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[this] { list->Remove(); }, "B0C1"},         {[this] { list->Remove(1); }, "A0C1"},
        {[this] { list->LastRemove(); }, "A0B1"},     {[this] { list->ChangeFront(2); }, "A0C1B2"},
        {[this] { list->ChangeBack(0); }, "B0A1C2"},  {[this] { list->Remove(3); }, "A0B1C2"},
        {[this] { list->ChangeFront(0); }, "A0B1C2"}, {[this] { list->ChangeBack(2); }, "A0B1C2"},
    };
    for (const auto& [change, expected] : cases) {
        Fill("ABC");
        change();
        EXPECT_EQ(Listed(), expected);
    }
    Fill("");
    list->LastRemove();
    EXPECT_EQ(Listed(), "");
}

TEST_F(ListControlTest, ASecondRemovalByNumberHitsTheRecordThatWasMeant) {
    Fill("ABCD");
    // Holds the record itself, not its number. After A is gone C is number 1, so removing by its
    // current m_Index hits C, while the old 2 would hit D.
    const auto third = list->GetListData()[2];
    list->Remove(0);
    list->Remove(third->m_Index);
    EXPECT_EQ(Listed(), "B0D1");
}

TEST_F(ListControlTest, OnlyTheRowsInViewAreCalledAndTheyShowTheChangedList) {
    Fill("ABCDEFGHIJ");
    list->Remove(1);
    std::string shown;
    list->ForEachRow<LetterRow>([&shown](const LetterRow& row) { shown += row.shown; });
    // The view of 300 holds three rows of 100, and one more is kept beyond them: four rows,
    // showing the list without B.
    EXPECT_EQ(shown, "ACDE");
}

} // namespace
} // namespace ruvenhall
