/*
 * Keeps the tree of scene objects: creation, activation, reparenting, lookup, transforms and
 * destruction. Each parent owns its children, and a hidden root owned by the World holds those
 * without a visible parent. Destroying only marks and ends a subtree and queues it with the World,
 * so ended objects stay in their parent's list for a while and searches must skip them. Active
 * state is cached in each object and pushed down the tree, while world positions are computed on
 * demand.
 */
#include "engine/object.h"

#include "engine/drawable.h"
#include "engine/settings.h"
#include "engine/world.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace ruvenhall {

namespace {

Object& Root() {
    return *World::Current().root;
}

} // namespace

Object& Object::Create(std::string name, Object* parent) {
    Object& holder = parent ? *parent : Root();
    Object& object = *holder.m_children.emplace_back(new Object);
    object.name = std::move(name);
    object.m_parent = &holder;
    // Copied directly, so creating an object under an inactive parent runs no callbacks.
    object.m_activeInHierarchy = holder.m_activeInHierarchy;
    return object;
}

Object::~Object() = default;

void Object::Destroy() {
    if (m_doomed)
        return;
    World::Current().doomed.push_back(this);
    // The whole subtree is marked before any callback runs, so a callback that destroys one of
    // these objects again returns at once.
    Visit([](Object& object) { object.m_doomed = true; });
    RefreshActive();
    End();
}

void Object::End() {
    // By number, since OnDestroy may add components. Components that were never created get no
    // OnDestroy.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        if (m_components[i]->m_created)
            m_components[i]->OnDestroy();
    for (Object* child : Children())
        child->End();
    // Handles expire only after the callbacks of this object and its children, which can therefore
    // still follow handles to it.
    for (const auto& component : m_components)
        component->Expire();
    Expire();
}

void Object::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active)
        RefreshActive();
}

void Object::RefreshActive() {
    const bool active = m_activeSelf && !m_doomed && m_parent->m_activeInHierarchy;
    // If nothing changed here, nothing changes below, as children depend on this object only
    // through this flag.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    // By number, since a callback may add components and children.
    for (std::size_t i = 0; i < m_components.size(); ++i)
        m_components[i]->RefreshRunning();
    for (std::size_t i = 0; i < m_children.size(); ++i)
        m_children[i]->RefreshActive();
}

Object* Object::Parent() const {
    // Hides the root: an object directly under it reports no parent.
    return m_parent && m_parent->m_parent ? m_parent : nullptr;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    for (const auto& child : m_children)
        if (child->Alive())
            children.push_back(child.get());
    return children;
}

std::unique_ptr<Object> Object::Detach() {
    auto& siblings = m_parent->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    // Ownership must be taken before the erase, which would otherwise delete this object.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object* parent) {
    if (m_doomed)
        return;
    Object& holder = parent ? *parent : Root();
    std::unique_ptr<Object> self = Detach();
    holder.m_children.push_back(std::move(self));
    m_parent = &holder;
    RefreshActive();
}

void Object::SetParentInPlace(Object* parent) {
    // Both are taken before the move, because they depend on the old parent.
    const Vec3 where = WorldPosition();
    const Affine world = WorldTransform();
    SetParent(parent);

    const Affine local = m_parent->WorldTransform().Inverse() * world;
    // A reflection is put into the x scale. With axes (-2, 0) and (0, 2) the determinant is -4, so
    // the scale becomes (-2, 2) and the angle 0 instead of 180.
    const float mirror = local.Determinant() < 0 ? -1 : 1;
    scale = {Length(local.x) * mirror, Length(local.y), scale.z};
    // Any foreshortening from x and y is already in the measured scale, so those angles go to
    // zero.
    rotation = {0, 0, AngleOf(local.x * mirror)};
    SetWorldPosition(where);
}

Object* Object::TryFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : m_children) {
        if (child->name != first || !child->Alive())
            continue;
        // A namesake without the rest of the path does not end the search; the next sibling is
        // tried. The rest may lie at any depth below the match, so "A/C" also finds A/B/C.
        if (Object* found =
                slash == std::string_view::npos ? child.get() : child->TryFind(path.substr(slash + 1)))
            return found;
    }
    // Searches each child's whole subtree in turn, so a deep match under the first child beats a
    // shallower one under the second.
    for (const auto& child : m_children)
        if (Object* found = child->TryFind(path))
            return found;
    return nullptr;
}

Object& Object::Find(std::string_view path) const {
    Object* found = TryFind(path);
    if (!found)
        throw std::runtime_error(fmt::format("{} has no object \"{}\"", Describe(), path));
    return *found;
}

void Object::Visit(const std::function<void(Object&)>& visitor) {
    visitor(*this);
    // By number, so that a visitor may add children.
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->Alive())
            m_children[i]->Visit(visitor);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->m_owner = this;
    // The first drawable attached stays the one that is drawn.
    if (!m_drawable)
        m_drawable = dynamic_cast<Drawable*>(component.get());
    return *m_components.emplace_back(std::move(component));
}

std::string Object::Describe() const {
    if (!m_parent)
        return fmt::format("Scene/{}.xml: the scene", Scenes::Current());
    return m_source ? fmt::format("{}:{}: \"{}\"", m_source->file, m_source->line, name)
                    : fmt::format("\"{}\"", name);
}

void Object::ThrowMissing(const std::type_info& type) const {
    // The demangled name comes from malloc, hence std::free. It is null on failure, and the raw
    // name is used then.
    const std::unique_ptr<char, void (*)(void*)> typeName(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw std::runtime_error(
        fmt::format("{} has no {}", Describe(), typeName ? typeName.get() : type.name()));
}

Affine Object::LocalTransform() const {
    Vec2 shown(scale);
    if (rotation.y != 0)
        shown.x *= Direction(rotation.y).x;
    if (rotation.x != 0)
        shown.y *= Direction(rotation.x).x;
    return Affine::Of(Vec2(position), rotation.z, shown);
}

Affine Object::WorldTransform() const {
    return m_parent ? m_parent->WorldTransform() * LocalTransform() : Affine{};
}

Vec3 Object::WorldPosition() const {
    // z only orders what is drawn, so it adds up without being scaled.
    Vec3 world = position;
    // A child at (3, 0, 2) under a parent at (10, 0, 1) with scale 2 ends at (16, 0, 3).
    for (const Object* above = Parent(); above; above = above->Parent())
        world = {above->LocalTransform() * Vec2(world), world.z + above->position.z};
    return world;
}

void Object::SetWorldPosition(Vec3 world) {
    position = {m_parent->WorldTransform().Inverse() * Vec2(world), world.z - m_parent->WorldPosition().z};
}

Object& FindObject(std::string_view path) {
    return Root().Find(path);
}

Object* TryFindObject(std::string_view path) {
    return Root().TryFind(path);
}

std::vector<Object*> FindTagged(std::string_view tag) {
    std::vector<Object*> tagged;
    Root().Visit([&](Object& object) {
        if (object.tag == tag)
            tagged.push_back(&object);
    });
    return tagged;
}

std::size_t CountObjects() {
    std::size_t count = 0;
    Root().Visit([&](Object&) { ++count; });
    // The root was visited too but does not count.
    return count - 1;
}

} // namespace ruvenhall
