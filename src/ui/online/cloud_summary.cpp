/*
 * Turns the bytes of a save into the text that the cloud popup shows. `CloudSummary` opens the
 * save and builds each line from a colour tag, a label from the text table and a value, with
 * `AmountText` choosing how a currency is written.
 */
#include "ui/online/cloud_summary.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/save_buffer.h"
#include "player/balance_text.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

/// A save from before the currencies were texts has only the 32-bit amount.
std::string AmountText(const flatbuffers::String* stored, int fallback) {
    if (!stored)
        return std::to_string(fallback);
    const std::string text = stored->str();
    const BigInteger amount = ReadAmountText(text);
    // An amount equal to the limit is still written in full; only a larger one is shortened.
    return amount > Constant::LimitGoods ? ShortBalanceText(amount) : text;
}

std::string Line(std::string_view color, std::string_view textId, const std::string& value) {
    return fmt::format("{}{}: {}\n", color, DBMgr::GetText(textId), value);
}

} // namespace

std::optional<std::string> CloudSummary(std::span<const std::uint8_t> save) {
    const Common::Flat_All_Data* root = OpenSave(save);
    if (!root)
        return std::nullopt;
    // An exception in any of the lines drops the whole text, so a half-read save never yields a
    // partial summary.
    try {
        return Line("[FFFA81]", "1000000121", std::to_string(root->SoldierTeamLevel())) +
               Line(Constant::CaratColor, "1000000203", AmountText(root->Carat_New(), root->Carat())) +
               Line(Constant::HonorColor, "1000000202", AmountText(root->Honor_New(), root->Honor())) +
               Line("[76ff60]", "1000000956", AmountText(root->SoulStone_New(), root->SoulStone()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace ruvenhall
