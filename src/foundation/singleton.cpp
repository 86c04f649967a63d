#include "foundation/singleton.h"

#include <vector>

namespace ruvenhall {
namespace {

std::vector<void (*)()>& Discards() {
    static std::vector<void (*)()> discards;
    return discards;
}

} // namespace

void detail::OnDiscardSingletons(void (*discard)()) {
    Discards().push_back(discard);
}

void DiscardSingletons() {
    // A destructor may use, and so make, another singleton; that one joins the list and goes too.
    while (!Discards().empty()) {
        const auto discard = Discards().back();
        Discards().pop_back();
        discard();
    }
}

} // namespace ruvenhall
