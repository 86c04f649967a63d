#pragma once

#include "constants/build_settings.h"
#include "foundation/date_time.h"
#include "foundation/enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The four requests of the ranking and their replies. A message's `Name` gives its type hash, and its
// `Fields` is its order on the wire, for writing and reading alike (see wire.h). Servers in the field rely on
// both.

namespace ruvenhall {

inline constexpr int RankingPortNumber = 5001;

/// What every request says of the app that sends it. A new request has it filled in.
struct AppIdentity {
    std::string Version{BuildSettings::Version};
    std::string Version2{BuildSettings::AppId};
    std::string OS = "Linux";
};

/// What the three ranking requests report of the player.
struct PlayerSummary : AppIdentity {
    std::string NickName;
    /// The ranking flag.
    std::int32_t Country = 0;
    std::int32_t HighStage = 0;
    std::int32_t HighSoldierLevel = 0;
    std::int32_t HighSoldierTranscend = 0;
    std::int32_t HighSoldierEnchant = 0;
    std::int32_t Attribute_Attack_All = 0;
    std::int32_t Attribute_HP_All = 0;
    std::int32_t Attribute_Critical_All = 0;
    std::int32_t Attribute_CriticalDamage_All = 0;
    std::int32_t Attribute_SkillInvoke_All = 0;
    std::int32_t Attribute_SkillDamage_All = 0;
    /// The summed levels of the team-wide items of rank 1 to 6.
    std::array<std::int32_t, 6> Item_Rank{};
    std::string SoldeirList;
    /// The device's country code.
    std::string Country2;
    /// The ticks at which the server gave the nickname. A registration does not send it.
    std::int64_t NickTime = 0;
    std::int32_t paycount = 0;
    std::string paylist;
    std::int64_t RADComplete = 0;
    std::int64_t RADClick = 0;
    std::string Honor;
    std::string Carat;
    std::string SoulStone;

protected:
    static void ProgressFields(auto& self, auto& wire) {
        wire(self.Country, self.HighStage, self.HighSoldierLevel, self.HighSoldierTranscend,
             self.HighSoldierEnchant, self.Attribute_Attack_All, self.Attribute_HP_All,
             self.Attribute_Critical_All, self.Attribute_CriticalDamage_All, self.Attribute_SkillInvoke_All,
             self.Attribute_SkillDamage_All);
        for (auto& levels : self.Item_Rank)
            wire(levels);
        wire(self.SoldeirList);
    }
    static void WalletFields(auto& self, auto& wire) {
        wire(self.paycount, self.paylist, self.RADComplete, self.RADClick, self.Honor, self.Carat,
             self.SoulStone);
    }
};

/// Registers a nickname.
struct RequestRankData_v32 : PlayerSummary {
    static constexpr std::string_view Name = "RequestRankData_v32";
    static void Fields(auto& self, auto& wire) {
        wire(self.NickName);
        ProgressFields(self, wire);
        wire(self.Version, self.OS, self.Country2, self.Version2);
        WalletFields(self, wire);
    }
};

/// Asks for the rank list.
struct RequestRankListData_v32 : PlayerSummary {
    static constexpr std::string_view Name = "RequestRankListData_v32";
    static void Fields(auto& self, auto& wire) {
        wire(self.NickName, self.Version, self.NickTime, self.Version2, self.OS);
        ProgressFields(self, wire);
        wire(self.Country2);
        WalletFields(self, wire);
    }
};

/// Uploads the summary after a revival.
struct RequestReflashRankData_v32 : PlayerSummary {
    static constexpr std::string_view Name = "RequestReflashRankData_v32";
    static void Fields(auto& self, auto& wire) {
        wire(self.NickName);
        ProgressFields(self, wire);
        wire(self.Version, self.OS, self.Country2, self.NickTime, self.Version2);
        WalletFields(self, wire);
    }
};

struct RequestCheckServerVersionData_v32 : AppIdentity {
    static constexpr std::string_view Name = "RequestCheckServerVersionData_v32";
    static void Fields(auto& self, auto& wire) { wire(self.Version, self.Version2, self.OS); }
};

/// One entry of the ranking.
struct RankDataInfo2 {
    static constexpr std::int64_t Unranked = -1;

    std::int64_t Rank = 0;
    std::int64_t Stage = 0;
    std::int32_t Flag = 0;
    std::string NickName;

    /// The form in which `TopRankList` holds an entry.
    std::string ToJson() const;
    /// Nothing for a text that is not the JSON of an entry. A missing member reads as 0 or empty.
    static std::optional<RankDataInfo2> FromJson(std::string_view text);

    static void Fields(auto& self, auto& wire) { wire(self.Rank, self.Stage, self.Flag, self.NickName); }
    bool operator==(const RankDataInfo2&) const = default;
};

struct RankDataInfo {
    std::vector<std::string> TopRankList;
    RankDataInfo2 MyRank;
    /// Until when the list may be shown again without asking.
    DateTime NextChangeTime;

    static void Fields(auto& self, auto& wire) { wire(self.TopRankList, self.MyRank, self.NextChangeTime); }
};

/// What every reply begins with.
struct RankingResponse {
    ruvenhall::ErrorCode ErrorCode = ruvenhall::ErrorCode::Success;
    /// In a reply that has been read, these are always the ticks of a valid `DateTime`.
    std::int64_t ServerTimeTicks = 0;

    static void Fields(auto& self, auto& wire) {
        wire(self.ErrorCode);
        wire.Ticks(self.ServerTimeTicks);
    }
};

struct ResponseInputData_v32 : RankingResponse {
    static constexpr std::string_view Name = "ResponseInputData_v32";
};

struct ResponseRankListData_v32 : RankingResponse {
    static constexpr std::string_view Name = "ResponseRankListData_v32";
    ruvenhall::RankDataInfo RankDataInfo;

    static void Fields(auto& self, auto& wire) {
        RankingResponse::Fields(self, wire);
        wire(self.RankDataInfo);
    }
};

struct ResponseReflashRankData_v32 : RankingResponse {
    static constexpr std::string_view Name = "ResponseReflashRankData_v32";
};

struct ResponseCheckServerVersion_v32 : RankingResponse {
    static constexpr std::string_view Name = "ResponseCheckServerVersion_v32";
};

} // namespace ruvenhall
