/*
 * Builds live objects from a Settings tree. Build makes objects of the capitalised elements and
 * attaches components, with makers looked up by element name; Create then runs over the finished
 * objects, children before parents. The two passes are separate so that a component's Create finds
 * the whole copy in place. Unread attributes are checked for only after the element's component
 * has been configured, since Configure may read them.
 */
#include "engine/template.h"

#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/collider.h"
#include "engine/particles.h"
#include "engine/puppet.h"

#include <cctype>
#include <map>

namespace ruvenhall {

namespace {

template <class T>
std::unique_ptr<Component> Make() {
    return std::make_unique<T>();
}

/// By the name with a small first letter and by the one with a capital.
using Makers = std::map<std::string, ComponentMaker, std::less<>>;

void Enter(Makers& makers, std::string kind, ComponentMaker maker) {
    // Assignment replaces an earlier maker, so registering a known kind again overrides it.
    makers[kind] = maker;
    kind.front() = static_cast<char>(std::tolower(kind.front()));
    makers[kind] = maker;
}

Makers& KnownComponents() {
    // Filled on the first call, so RegisterComponent finds the built-in kinds there whenever it
    // runs.
    static Makers known = [] {
        Makers makers;
        Enter(makers, "Animation", Make<Animation>);
        Enter(makers, "Camera", Make<Camera>);
        Enter(makers, "Collider", Make<Collider>);
        Enter(makers, "Lifetime", Make<Lifetime>);
        Enter(makers, "Particles", Make<Particles>);
        Enter(makers, "Puppet", Make<Puppet>);
        Enter(makers, "Rig", Make<Rig>);
        return makers;
    }();
    return known;
}

bool MakesObject(const Settings& element) {
    return std::isupper(element.kind.front()) != 0;
}

/// Applies `anchor` and `margin`, which place an object by the box of its parent.
void PlaceInParent(const Settings& element, Object& object) {
    if (!element.Has("anchor") && !element.Has("margin"))
        return;
    const Drawable* around = object.Parent() ? object.Parent()->GetDrawable() : nullptr;
    if (!around)
        element.Fail("its parent has no box to place it in");
    const Rect box = around->Box();
    Vec2 place = box.min + box.Size() * element.Corner("anchor");
    if (Drawable* drawable = object.GetDrawable(); drawable && element.Has("margin")) {
        // A box from (0, 0) to (100, 50) with the margin "10 5 20 5" leaves a size of (70, 40).
        // With a pivot of (0.5, 0.5) the place is then (45, 25), which replaces the anchor's.
        const auto [left, top, right, bottom] = element.Four("margin");
        drawable->size = box.Size() - Vec2(left + right, top + bottom);
        place = box.min + Vec2(left, bottom) + drawable->size * drawable->pivot;
    }
    // Build has already set the position from "at", which so becomes an offset from the place.
    object.position += Vec3(place, 0);
}

} // namespace

void RegisterComponent(std::string_view kind, ComponentMaker maker) {
    Enter(KnownComponents(), std::string(kind), maker);
}

Object& Template::Instantiate(Object* parent) const {
    Object& object = Build(m_root, parent);
    object.name += "(Clone)";
    Create(object);
    return object;
}

void Template::InstantiateScene() const {
    // All objects are built before the first Create, so a component may look for any other object
    // of the scene.
    std::vector<Object*> objects;
    objects.reserve(m_root.children.size());
    for (const Settings& element : m_root.children)
        objects.push_back(&Build(element, nullptr));
    for (Object* object : objects)
        Create(*object);
}

void Template::ReadAhead() const {
    std::vector<const Settings*> left{&m_root};
    while (!left.empty()) {
        const Settings& element = *left.back();
        left.pop_back();
        if (element.kind == "puppet" || element.kind == "Puppet")
            PuppetModel::Of(element);
        for (const Settings& child : element.children)
            left.push_back(&child);
    }
}

Object& Template::Build(const Settings& element, Object* parent) {
    Object& object = Object::Create(std::string(element.Text("name", element.kind)), parent);
    // Points into the Template's own tree, so it holds only while the Template stays where it is.
    object.m_source = &element;
    object.tag = element.Text("tag");
    object.position = element.Triple("at");
    object.scale = element.Triple("scale", {1, 1, 1});
    object.rotation.z = element.Number("angle");
    // Left unset without the attribute, so that Survey takes the parent's layer.
    if (element.Has("layer"))
        object.layer = element.Int("layer");
    object.SetActive(element.Flag("active", true));

    if (element.kind != "Object")
        AddComponent(element.kind, element, object);
    if (element.Flag("touch"))
        object.Attach(Make<Collider>());
    // Comes after AddComponent, since a margin sets the size of the drawable and uses its pivot.
    PlaceInParent(element, object);
    element.CheckAllRead();

    // File order counts: a component that gives this object its box must come before the children
    // that are placed in it.
    for (const Settings& child : element.children) {
        if (MakesObject(child))
            Build(child, &object);
        else if (child.kind != "clip") {
            AddComponent(child.kind, child, object);
            child.CheckAllRead();
        }
    }
    return object;
}

void Template::AddComponent(std::string_view kind, const Settings& element, Object& object) {
    const auto maker = KnownComponents().find(kind);
    if (maker == KnownComponents().end())
        element.Fail("there is no such component");
    Component& component = object.Attach(maker->second());
    component.m_enabled = element.Flag("enabled", true);
    component.Configure(element);
}

void Template::Create(Object& object) {
    // Indexed, with the size read each time, so the loops hold even when a Create adds to these
    // lists.
    for (std::size_t i = 0; i < object.m_children.size(); ++i)
        Create(*object.m_children[i]);
    for (std::size_t i = 0; i < object.m_components.size(); ++i)
        object.m_components[i]->Create();
}

} // namespace ruvenhall
