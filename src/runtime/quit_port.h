#pragma once

#include "runtime/port.h"

namespace ruvenhall {

/// What `SceneMgr` has the folders above it do before the game quits.
class QuitPort : public Port<QuitPort> {
public:
    /// `PlayerMgr::AllSaveBytes(true)`.
    virtual void SavePlayer() {}
    /// `PushMgr::SendPush_HighStage`.
    virtual void ScheduleHighStageReminders() {}
};

} // namespace ruvenhall
