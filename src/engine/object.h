#pragma once

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ruvenhall {

class Drawable;

/// A named node of the scene, with a place and any number of components. The engine owns it.
class Object final : public Tracked {
public:
    /// How a button and all that is under it are drawn; the transform is left alone.
    enum class Look { Normal, Pressed, Dimmed };

    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object();

    /// Ends the object and all under it: they are disabled, their handles test false, and their tweens and
    /// routines stop. The memory lasts to the frame's end, so this is safe inside the object's own callbacks.
    void Destroy();
    /// Lets an object without a parent survive scene changes.
    void KeepAcrossScenes() { m_kept = true; }

    void SetActive(bool active);
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }

    Object* Parent() const;
    std::vector<Object*> Children() const;
    /// Becomes the last child of `parent`, keeping its local values.
    void SetParent(Object* parent);
    /// The same, but the object stays where it is in the world, and as large.
    void SetParentInPlace(Object* parent);

    /// The object of that name under this one, active or not; a child is preferred to deeper ones.
    /// "Outer/Inner" narrows the search. A missing name is an error that names the scene file.
    Object& Find(std::string_view path) const;
    Object* TryFind(std::string_view path) const;
    template <class T>
    T& Find(std::string_view path) const {
        return Find(path).Get<T>();
    }
    /// Visits this object and all under it, active or not, parents first.
    void Visit(const std::function<void(Object&)>& visitor);

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        Component& component = Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...));
        component.Create();
        return static_cast<T&>(component);
    }
    template <class T>
    T* TryGet() const {
        for (const auto& component : m_components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* component = TryGet<T>();
        if (!component)
            ThrowMissing(typeid(T));
        return *component;
    }
    /// The first `T` on this object or under it.
    template <class T>
    T* InChildren() const {
        T* found = TryGet<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child)
            found = (*child)->Alive() ? (*child)->InChildren<T>() : nullptr;
        return found;
    }
    /// The nearest `T` on this object or above it.
    template <class T>
    T* InParents() const {
        T* found = TryGet<T>();
        return found || !m_parent ? found : m_parent->InParents<T>();
    }
    /// The one thing that this object draws, if any.
    Drawable* GetDrawable() const { return m_drawable; }

    /// World values are worked out from the parents each time they are asked for.
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    void SetScale(float uniform) { scale = Vec3(uniform); }

    std::string name;
    std::string tag;
    /// Relative to the parent, y up. Of two things at one depth, the one with the smaller z is in front.
    Vec3 position{0, 0, 0};
    Vec3 scale{1, 1, 1};
    /// In degrees. z turns anticlockwise; x and y foreshorten, as when a coin spins.
    Vec3 rotation{0, 0, 0};
    /// Decides which cameras see it; without one it is on its parent's layer.
    std::optional<int> layer;
    Look look = Look::Normal;

private:
    friend class Drawable;
    friend class Survey;
    friend class Template;
    friend struct World;

    Object() = default;
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void End();
    std::unique_ptr<Object> Detach();
    std::string Describe() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Drawable* m_drawable = nullptr;
    const Settings* m_source = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_doomed = false;
    bool m_kept = false;
};

/// Object::Find over the whole scene.
Object& FindObject(std::string_view path);
Object* TryFindObject(std::string_view path);
std::vector<Object*> FindTagged(std::string_view tag);
std::size_t CountObjects();

} // namespace ruvenhall
