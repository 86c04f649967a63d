#pragma once

namespace ruvenhall {

/// The base of an interface through which a lower folder calls an upper one.
///
/// The lower folder declares `class ToastPort : public Port<ToastPort>`, with virtual functions that do
/// nothing, and calls `ToastPort::Get().Show(text)`. The upper folder derives from it and calls `Connect()`
/// on one object, which then takes every call until it is destroyed or another is connected.
template <typename Interface>
class Port {
public:
    Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    virtual ~Port() {
        if (m_connected == this)
            m_connected = nullptr;
    }

    /// The connected object, or the interface's own defaults while there is none.
    static Interface& Get() {
        static Interface unconnected;
        return m_connected ? static_cast<Interface&>(*m_connected) : unconnected;
    }

    void Connect() { m_connected = this; }

private:
    static inline Port* m_connected = nullptr;
};

} // namespace ruvenhall
