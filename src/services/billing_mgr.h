#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "protocol/support_records.h"

#include <optional>
#include <string>
#include <vector>

namespace ruvenhall {

/// The two requests to the support service, and the names and prices of what can be bought or granted. It
/// stands in a start-up scene and stays from then on. A request holds the frame up for at most 3 s.
class BillingMgr : public Component {
public:
    static inline Handle<BillingMgr> Instance;

    /// Asks for a support id, which goes into `PlayerMgr::QuillomarUserId`. A failure changes nothing.
    void start_CsNameCreate();
    static void CsNameCreate();
    /// Collects the rewards that wait for the player's support id; nothing when there are none or no answer.
    static std::optional<std::vector<TypeValueObj>> CheckAndGetReward();

    /// A reward code's name, in Korean for a Korean player and else in English; empty when it has none.
    static std::string GetProductName(int productcode);
    /// The store's price text for a shop number; nothing when the store does not sell it.
    static std::optional<std::string> StorePrice(int num);

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
    static Routine CsNameCreating();
};

} // namespace ruvenhall
