#pragma once

#include "runtime/port.h"

namespace ruvenhall {

struct ResponseCheckServerVersion_v32;
struct ResponseInputData_v32;
struct ResponseRankListData_v32;

/// What the ranking client and the games service tell the main screen's online flows.
///
/// A reply is the client's one object of its type: it lasts for the run, and always holds the latest reply.
class OnlinePort : public Port<OnlinePort> {
public:
    /// Sets `m_Receive_ConnectServer`.
    virtual void ServerConnected() {}
    /// Each keeps the reply in its `m_Receive_SendServer_..._Data` and sets its flag.
    virtual void NicknameAnswered(const ResponseInputData_v32& /*reply*/) {}
    virtual void RankListAnswered(const ResponseRankListData_v32& /*reply*/) {}
    virtual void VersionAnswered(const ResponseCheckServerVersion_v32& /*reply*/) {}

    /// The cloud's copy has replaced the player's state: rebuilds the lists and the badges, restarts the
    /// stage, and renews the free box, the top bar, the guide's finger, the nickname and the boosts.
    virtual void ShowLoadedGame() {}
};

} // namespace ruvenhall
