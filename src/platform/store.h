#pragma once

#include "platform/device_service.h"

#include <functional>
#include <optional>
#include <string>

namespace ruvenhall {

/// The store that sells for real money.
class Store : public DeviceService<Store> {
public:
    static Store& StandIn();

    /// The identifier under which the store knows an entry of the shop.
    static std::string ProductId(int shopNumber);

    /// The price as the store writes it; nothing when the product is not for sale.
    virtual std::optional<std::string> Price(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, std::function<void(bool completed)> report) = 0;
};

} // namespace ruvenhall
