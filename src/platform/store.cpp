/*
 * Joins the build's prefix and a shop number, so 7 gives the prefix followed by "7".
 */
#include "platform/store.h"

#include "constants/build_settings.h"

namespace ruvenhall {

std::string Store::ProductId(int shopNumber) {
    return std::string(BuildSettings::ProductIdPrefix) + std::to_string(shopNumber);
}

} // namespace ruvenhall
