#pragma once

namespace ruvenhall {

/// Destroys every plain singleton, the latest first, so that the next `Instance()` makes a fresh one. The
/// game never does this; it lets one process run many games, one after the other.
void DiscardSingletons();

namespace detail {
void OnDiscardSingletons(void (*discard)());
}

/// The base of a plain class with one instance, which is made on first use. Main thread only.
template <class T>
class SingleTon {
public:
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;

    static T& Instance() {
        if (!m_Instance) [[unlikely]]
            Make();
        return *m_Instance;
    }

protected:
    SingleTon() = default;
    ~SingleTon() = default;

private:
    [[gnu::noinline]] static void Make() {
        m_Instance = new T();
        detail::OnDiscardSingletons([] {
            delete m_Instance;
            m_Instance = nullptr;
        });
    }

    static inline T* m_Instance = nullptr;
};

} // namespace ruvenhall
