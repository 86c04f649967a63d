#pragma once

#include "constants/build_settings.h"

#include <optional>
#include <string>
#include <string_view>

/// The cipher of the design tables: AES-256-CBC with PKCS#7 padding, written as Base64. The key ships with
/// the game, so it only keeps the tables from casual editing; never use it for a secret.
namespace ruvenhall::Cryptography {

inline constexpr std::string_view KEY = BuildSettings::TableKey;
/// The initialisation vector.
inline constexpr std::string_view KEY_128 = KEY.substr(0, 16);
/// The cipher key.
inline constexpr std::string_view KEY_256 = KEY.substr(0, 32);

/// The plain text, or nothing on any failure. White space in the Base64 text is ignored.
std::optional<std::string> DecryptAES256(std::string_view encrypt);

/// The Base64 text on one line, or nothing on any failure.
std::optional<std::string> EncryptAES256(std::string_view plain);

} // namespace ruvenhall::Cryptography
