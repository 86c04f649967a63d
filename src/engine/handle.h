#pragma once

#include <memory>

namespace ruvenhall {

/// The base of everything that a Handle can watch.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool Alive() const { return *m_alive; }

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }
    void Expire() { *m_alive = false; }

private:
    template <class T>
    friend class Handle;
    friend class Object;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadHandle();

/// Refers to an object or a component across frames. It tests false from the moment its target is
/// destroyed, and following it then throws. `T` may be incomplete wherever a handle is only kept.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : m_target(&target), m_alive(static_cast<const Tracked&>(target).m_alive) {}
    Handle(T* target) : Handle(target ? Handle(*target) : Handle()) {}

    T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target)
            ThrowDeadHandle();
        return *target;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

} // namespace ruvenhall
