/*
 * Converts a ranking entry to JSON text and back under the same four member names.
 */
#include "protocol/ranking_messages.h"

#include <nlohmann/json.hpp>

namespace ruvenhall {

std::string RankDataInfo2::ToJson() const {
    return nlohmann::ordered_json{{"Rank", Rank}, {"Stage", Stage}, {"Flag", Flag}, {"NickName", NickName}}
        .dump();
}

std::optional<RankDataInfo2> RankDataInfo2::FromJson(std::string_view text) {
    try {
        const auto entry = nlohmann::ordered_json::parse(text);
        // A fraction may lie beyond every integer, so it is no rank, stage or flag.
        for (const char* number : {"Rank", "Stage", "Flag"})
            if (entry.contains(number) && !entry[number].is_number_integer())
                return std::nullopt;
        // JSON that is no object, such as [1], gets past the loop above, but value throws on it,
        // as it does for a NickName that is no string. The catch turns both into nothing.
        return RankDataInfo2{entry.value("Rank", std::int64_t{0}), entry.value("Stage", std::int64_t{0}),
                             entry.value("Flag", 0), entry.value("NickName", "")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace ruvenhall
