#pragma once

#include "foundation/save_buffer.h"
#include "recording_ports.h"
#include "support/player_fixture.h"

#include <gmock/gmock.h>

namespace ruvenhall {

using testing::ElementsAre;
using testing::IsEmpty;

/// Small design tables with round figures, which a change of the game's balance leaves alone.
std::optional<std::string> SmallTable(std::string_view file);

/// A new player on the small tables, under recording screens and services.
class RulesFixture : public PlayerFixture {
protected:
    RulesFixture() : PlayerFixture(SmallTable) {}

    /// The recorded call of the toast with this text id.
    static std::string Toast(std::string_view textId) { return "ShowToast " + DBMgr::GetText(textId); }

    std::shared_ptr<SoldierCellData> GiveSoldier(int index) {
        player.RewardSoldierGacha_LastStep_1(index);
        return player.FindSoldier(index);
    }
    void FillSquad() {
        for (int index = 11; player.Soldier.size() < Constant::MaxSoldierSlot; ++index)
            GiveSoldier(index);
    }
    std::shared_ptr<ItemCellData> GiveItem(int index, int level = 1, int count = 0) {
        player.AddEquip_1(index);
        auto item = player.FindItem(index);
        item->Level = level;
        item->Count = count;
        return item;
    }
    std::shared_ptr<BoxCellData> GiveReadyBox(int index) {
        player.Box.push_back(std::make_shared<BoxCellData>(DBMgr::Get<DBBox>(index)));
        player.Box.back()->Success = true;
        return player.Box.back();
    }
    std::shared_ptr<AchievementCellData> AchievementOf(int index) const {
        return *std::ranges::find(player.Achievement, index,
                                  [](const auto& record) { return record->DB->Index; });
    }

    /// The whole state, to compare before and after.
    std::vector<std::uint8_t> Snapshot() { return player.AllSaveBytes(false); }

    RecordingPorts ports;
};

} // namespace ruvenhall
