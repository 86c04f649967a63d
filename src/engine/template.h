#pragma once

#include "engine/object.h"
#include "engine/settings.h"

#include <memory>
#include <string>
#include <string_view>

namespace ruvenhall {

/// A scene file that can be built any number of times. docs/scenes.md describes the format.
class Template {
public:
    explicit Template(Settings root) : m_root(std::move(root)) {}

    /// Builds a copy named like the template with "(Clone)" after it, at the template's own local values.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Builds the children of a <Scene> as objects without a parent.
    void InstantiateScene() const;
    const Settings& Root() const { return m_root; }
    /// Loads and reads what its first build would: the models of its puppets. Later builds only copy.
    void ReadAhead() const;

private:
    static Object& Build(const Settings& element, Object* parent);
    static void AddComponent(std::string_view kind, const Settings& element, Object& object);
    static void Create(Object& object);

    Settings m_root;
};

using ComponentMaker = std::unique_ptr<Component> (*)();
void RegisterComponent(std::string_view kind, ComponentMaker maker);

/// Lets scene files use `T`: <QuestCell> is a new object that carries one, <questCell> adds one to the
/// object around it.
template <class T>
void RegisterComponent(std::string_view kind) {
    RegisterComponent(kind, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

} // namespace ruvenhall
