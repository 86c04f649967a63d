#pragma once

#include "foundation/enums.h"
#include "runtime/port.h"

#include <string>

namespace ruvenhall {

/// What the battle asks of the main screen.
class BattleScreenPort : public Port<BattleScreenPort> {
public:
    /// Whether the loading cover is up, behind which the battle stands still.
    virtual bool IsCovered() { return false; }
    /// Starts a half of the fade between stages, which answers through `StageMgr::UpdateFade`.
    virtual void StartFade(ObjectFade /*fade*/) {}
    /// Writes `StageCountLabel`.
    virtual void ShowStage(const std::string& /*text*/) {}
};

} // namespace ruvenhall
