#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace ruvenhall::Json {

template <class T>
std::string Write(const T& object) {
    return nlohmann::json(object).dump();
}

/// Throws when the text is not the JSON of a T.
template <class T>
T Read(std::string_view text) {
    return nlohmann::json::parse(text).get<T>();
}

} // namespace ruvenhall::Json
