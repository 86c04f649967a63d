#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// What the fuzz targets share: a quiet engine on the baked content, and the bytes of one input.

namespace ruvenhall::Fuzz {

/// Starts, once per process, an engine on the baked content and an empty data folder, at noon on
/// 1 January 2030, with the design tables and the texts loaded.
void StartEngine();

/// Loads the game's own tables and texts anew, dropping every plain singleton, the player among them.
void LoadTables();

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) {
    return {data, size};
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run with a message, the way a sanitizer does, so that the fuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

} // namespace ruvenhall::Fuzz
