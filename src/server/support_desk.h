#pragma once

#include "protocol/support_records.h"
#include "server/database.h"

#include <mutex>

namespace ruvenhall {

/// The rules of the support service, without the network. Any thread may call it, and an operator may open
/// the same folder while the server runs.
class SupportDesk {
public:
    /// Throws when the database cannot be opened.
    explicit SupportDesk(const std::string& dataFolder);

    /// Issues a new support id.
    ResponseCsNameCreate Answer(const RequestCsNameCreate& request);
    /// Hands out the waiting rewards, oldest first and only once.
    ResponseCsReward Answer(const RequestCsReward& request);

    /// Returns false for an id that was never issued.
    bool QueueReward(const std::string& supportId, int rewardCode);

private:
    std::mutex m_mutex;
    Database m_database;
    Statement m_issue;
    Statement m_queue;
    Statement m_handOut;
};

} // namespace ruvenhall
