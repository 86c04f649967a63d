/*
 * Supplies what the game needs from a Linux desktop: local time, locale, a data folder held by one
 * process, a window icon and an error box. The functions keep no state in common, and most draw on
 * environment variables or system calls. The folder claim lasts as long as a descriptor that stays
 * open on purpose.
 */
#include "engine/desktop.h"

#include "engine/canvas.h"
#include "engine/renderer.h"
#include "engine/resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace ruvenhall {

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

DeviceTime Desktop::Clock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // localtime_r need not look at the time zone again by itself, so this lets a change of zone
    // take effect.
    tzset();
    localtime_r(&seconds, &local);
    // Adding the zone's offset turns UTC into wall time: 12:00 UTC at two hours east becomes
    // 14:00.
    return DeviceTime(std::chrono::floor<std::chrono::microseconds>(now.time_since_epoch()) +
                      std::chrono::seconds(local.tm_gmtoff));
}

DeviceLocale Desktop::Locale() {
    // The first variable that is not empty wins, so LC_ALL overrides the other two.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string name = Environment(variable); !name.empty())
            return DeviceLocale::Parse(name);
    return {};
}

std::string Desktop::DefaultDataFolder() {
    const std::string dataHome = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as if it were not set.
    return (dataHome.starts_with('/') ? dataHome : Environment("HOME") + "/.local/share") + "/ruvenhall";
}

void Desktop::ClaimDataFolder(const std::string& folder) {
    std::filesystem::create_directories(folder);
    // The lock is on the folder itself, so it needs no write access and no crash can leave it behind.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The descriptor is not closed, since that would give up the lock. Only a lock held elsewhere
    // is an error; if the folder cannot be opened or locked for another reason, the game goes on
    // without the claim.
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("another copy of the game is using {}", folder));
}

void Desktop::SetIcon(const Renderer& renderer, const char* spriteName) {
    const Picture* picture = Resources::FindPicture(spriteName);
    SDL_Surface* page = picture ? IMG_Load(picture->levels.back()->file.c_str()) : nullptr;
    if (!page)
        return;
    const Vec2 pageSize(page->w, page->h);
    const glm::ivec2 corner(picture->uv.min * pageSize);
    const glm::ivec2 size(picture->uv.Size() * pageSize);
    // The icon is a window onto the page's own pixels, so it keeps the page's pitch and must be
    // freed before the page.
    char* pixels =
        static_cast<char*>(page->pixels) + corner.y * page->pitch + corner.x * page->format->BytesPerPixel;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, size.x, size.y, page->format->BitsPerPixel,
                                                           page->pitch, page->format->format);
    SDL_SetWindowIcon(renderer.Window(), icon);
    SDL_FreeSurface(icon);
    SDL_FreeSurface(page);
}

void Desktop::ShowError(const std::string& title, const std::string& message) {
    if (!Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace ruvenhall
