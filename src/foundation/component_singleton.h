#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/object.h"

#include <typeinfo>

namespace ruvenhall {

namespace detail {
/// Makes an object that is named after the class and survives scene changes.
Object& CreateSingletonObject(const std::type_info& type);
} // namespace detail

/// The base of a manager that needs the engine's callbacks in every scene. The first use makes it, on an
/// object of its own; once the engine has destroyed that, the next use makes a fresh one. Main thread only.
template <class T>
class ComponentSingleTon : public Component {
public:
    static T& Instance() {
        if (!m_Instance) [[unlikely]]
            Make();
        return *m_Instance;
    }

private:
    [[gnu::noinline]] static void Make() {
        // The component's own OnCreate may ask for the instance before Add has returned it.
        if (T* beingMade = m_Obj ? m_Obj->template TryGet<T>() : nullptr) {
            m_Instance = *beingMade;
            return;
        }
        m_Obj = detail::CreateSingletonObject(typeid(T));
        m_Instance = m_Obj->template Add<T>();
    }

    static inline Handle<Object> m_Obj;
    static inline Handle<T> m_Instance;
};

} // namespace ruvenhall
