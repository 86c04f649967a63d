#pragma once

#include "engine/object.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ruvenhall {

/// The base of what plays the part of a phone's service on the desktop.
class StandInComponent : public Component {
protected:
    /// Calls back in a later step of the engine, as a real service would.
    void Later(std::function<void()> call) const;
};

/// The one `T`, made on first use on an object of that name which survives scene changes.
template <class T>
T& TheStandIn(const char* name) {
    static Handle<T> instance;
    if (!instance) {
        Object& object = Object::Create(name);
        object.KeepAcrossScenes();
        instance = object.Add<T>();
    }
    return *instance;
}

/// The path of a file of the data folder.
std::string DataFile(std::string_view name);
/// `WriteWholeFile` for a text; a failure is reported on the console.
void KeepText(const std::string& path, std::string_view text);

} // namespace ruvenhall
