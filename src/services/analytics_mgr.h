/*
 * Gives gameplay code one short call per event, so that event and parameter names are spelled in
 * one place. The helpers go through LogEvent when there is a value to send and through
 * AnalyticsLog when the name says it all.
 */
#pragma once

#include "foundation/component_singleton.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvenhall {

// A declaration is enough here, since Send takes the optional by reference; the complete type is
// needed where a parameter is built.
struct AnalyticsParameter;

/// Reports what the player does. An event is dropped unless analytics is switched on and its service is
/// ready.
class AnalyticsMgr : public ComponentSingleTon<AnalyticsMgr> {
public:
    // Must be called with true before events can go out, and readiness may come later than its
    // return.
    void Initialize(bool used);

    /// An event without a parameter.
    void AnalyticsLog(const std::string& value);
    /// The event `eventCategory` with one parameter named `eventAction`.
    void LogEvent(const std::string& eventCategory, const std::string& eventAction, std::int64_t value);
    void LogEvent(const std::string& eventCategory, const std::string& eventAction, const std::string& value);

    // The number is the parameter's value and is not joined to its name: stage 12 sends Stage with
    // ClearStage_ = 12.
    void StageClear(int stage) { LogEvent("Stage", "ClearStage_", stage); }
    void RevivalCount(int count) { LogEvent("Revival", "RevivalCount_", count); }
    void AnalyticsLog_ShopContent(const std::string& action) {
        LogEvent("Shop_Content", "Shop_Content_", action);
    }
    void AttributeData(const std::string& name) { LogEvent("Attribute", "AttributeData_", name); }
    void DungeonEnter(const std::string& text) { LogEvent("Dungeon", "DungeonEnter_", text); }
    void SoldierEnchant(const std::string& text) { LogEvent("SoldierEnchant", "SoldierEnchant_", text); }
    void ItemEnchant(const std::string& text) { LogEvent("ItemEnchant", "ItemEnchant_", text); }
    void SoulStone_Soldier(const std::string& text) {
        LogEvent("SoulStone_Soldier", "SoulStone_Soldier_", text);
    }
    void SoulStone_Item(const std::string& text) { LogEvent("SoulStone_Item", "SoulStone_Item_", text); }

    /// A shop draw of rank 1, 2 or 3.
    void Gacha_Soldier_Rank(int rank) { AnalyticsLog("Shop_Gacha_SRank" + std::to_string(rank)); }
    // Here the rank becomes part of the event's name: 2 gives Shop_Gacha_IRank2.
    void Gacha_Item_Rank(int rank) { AnalyticsLog("Shop_Gacha_IRank" + std::to_string(rank)); }

    void AD_Speed_2() { AnalyticsLog("AD_Speed_2"); }
    void AD_Gold_2() { AnalyticsLog("AD_Gold_2"); }
    void AD_Atk_2() { AnalyticsLog("AD_Atk_2"); }
    void AD_FreeAD() { AnalyticsLog("AD_FreeAD"); }

private:
    void Send(const std::string& event, const std::optional<AnalyticsParameter>& parameter) const;

    bool isused = false;
    // Set once the dependency check finds no problem; Send needs this and isused.
    bool m_loadend = false;
};

} // namespace ruvenhall
