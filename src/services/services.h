#pragma once

#include <memory>
#include <string_view>

namespace ruvenhall {

/// Joins this folder to the game for as long as it exists: it answers `ServicesPort` and `QuitPort`, and lets
/// scene files use <BillingMgr> and <AdConsentMgr>. The connection and the embedded server end with it.
class Services {
public:
    /// `server` is an address for `ServerLocator::Use`, or empty for that of the build's settings.
    explicit Services(std::string_view server = {});
    Services(const Services&) = delete;
    ~Services();

private:
    struct Ports;

    std::unique_ptr<Ports> m_ports;
};

} // namespace ruvenhall
