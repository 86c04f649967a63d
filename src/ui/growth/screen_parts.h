#pragma once

#include "engine/handle.h"
#include "foundation/enums.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ruvenhall {

class Object;
struct RowData;

/// The texts that several of the growth screens show.
namespace TextId {

inline constexpr std::string_view ToSquad = "1000000033";
inline constexpr std::string_view Max = "1000000036";
inline constexpr std::string_view BuySoldierQuestion = "1000000047";

} // namespace TextId

/// A button that turns a tab to one of its pages. Those of the other pages are covered and a little smaller.
struct PageButton {
    void SetSelected(bool selected) const;

    Handle<Object> sprite;
    Handle<Object> cover;
};

/// A button that is covered, and takes no taps, while it cannot be used.
struct CoveredButton {
    void Show(bool shown, bool usable) const;

    Handle<Object> button;
    Handle<Object> cover;
};

/// Opens the yes-or-no popup, with its sound, on the text of that id.
void AskToConfirm(std::string_view textId, std::shared_ptr<RowData> subject, UiYesNoPopupType type);

/// The rows of a list: its first placeholder, if it has one, and then the real records from the highest `key`
/// down. Equal ones keep their order.
template <class Record, class Key>
std::vector<std::shared_ptr<Record>> BestFirst(const std::vector<std::shared_ptr<Record>>& records, Key key) {
    std::vector<std::shared_ptr<Record>> rows = records;
    std::erase_if(rows, [](const auto& record) { return record->Explan; });
    std::ranges::stable_sort(rows, std::greater(), [&key](const auto& record) { return key(*record); });
    if (const auto placeholder = std::ranges::find_if(records, &Record::Explan); placeholder != records.end())
        rows.insert(rows.begin(), *placeholder);
    return rows;
}

} // namespace ruvenhall
