#pragma once

namespace ruvenhall {

/// The base of the interface to one of a phone's services. Calls go to the desktop's stand-in, unless a port
/// to a phone or a test has installed an implementation of its own. A completion runs once, on the main
/// thread.
template <class Interface>
class DeviceService {
public:
    DeviceService() = default;
    DeviceService(const DeviceService&) = delete;

    virtual ~DeviceService() {
        if (m_installed == this)
            m_installed = nullptr;
    }

    static Interface& Get() {
        return m_installed ? static_cast<Interface&>(*m_installed) : Interface::StandIn();
    }
    /// Takes the calls for as long as this object lasts.
    void Install() { m_installed = this; }

private:
    static inline DeviceService* m_installed = nullptr;
};

} // namespace ruvenhall
