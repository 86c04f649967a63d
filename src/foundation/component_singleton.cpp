/*
 * Creates a singleton's object under its readable class name and keeps it across scenes.
 */
#include "foundation/component_singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace ruvenhall {

Object& detail::CreateSingletonObject(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = readable ? readable.get() : type.name();
    // Without a colon, rfind gives npos, and adding 1 wraps to 0: the whole name.
    Object& object = Object::Create(qualified.substr(qualified.rfind(':') + 1));
    object.KeepAcrossScenes();
    return object;
}

} // namespace ruvenhall
