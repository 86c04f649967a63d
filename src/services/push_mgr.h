#pragma once

#include "foundation/component_singleton.h"

namespace ruvenhall {

/// Schedules the notifications that call the player back. Their ids and times are kept in `PlayerMgr`, and a
/// player who has switched reminders off gets none.
class PushMgr : public ComponentSingleTon<PushMgr> {
public:
    /// Cancels every notification and schedules the free box's series, over the next 50 days.
    void SendPush_GetFreeBox();
    /// Replaces the reminders for a game that is put away: when the squad can go no further, and days later.
    void SendPush_HighStage();
    /// Cancels those; their flags stay as they are.
    void ClearPush_HighStage();
    /// Cancels every notification.
    void ClearPush_GetFreeBox();

    /// Cancels the reminders whose time has come close, since the player is here. For every frame of play.
    void PushUpdate();
};

} // namespace ruvenhall
