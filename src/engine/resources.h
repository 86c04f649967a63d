#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvenhall {

class Template;
struct AudioClip;
struct Picture;

/// The baked content, by path without its extension. What is handed out by pointer is loaded once and lasts
/// as long as the engine. A missing resource gives nothing; a broken one throws, naming the file and place.
namespace Resources {

std::optional<std::string> Text(std::string_view path);
const Template* LoadTemplate(std::string_view path);
const AudioClip* LoadClip(std::string_view path);
/// A sprite of any atlas, by its name.
const Picture* FindPicture(std::string_view name);

/// Where `path` with `extension` lies on disk.
std::string FileOf(std::string_view path, std::string_view extension);
/// The content folder that belongs to the running program, in a build folder or under an install prefix.
std::string InstalledFolder();

} // namespace Resources

} // namespace ruvenhall
