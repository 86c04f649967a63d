#pragma once

#include "engine/canvas.h"
#include "engine/workers.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace ruvenhall {

class Engine;

/// Puts the engine's frames on a window, real or off screen, as large as fits at 9:16.
class Renderer {
public:
    /// Opens a window that fits the screen. Fails when there is no display.
    static std::unique_ptr<Renderer> OnScreen(const std::string& title);
    /// Draws the same picture at 720 x 1280, with or without a display.
    static std::unique_ptr<Renderer> OffScreen();

    Renderer(const Renderer&) = delete;
    ~Renderer();

    void Draw(Engine& engine);
    /// Draws a frame that is recorded already.
    void Submit(const Canvas& canvas);
    void Present();
    /// Writes what was last drawn, and not yet presented, as a PNG file.
    void SavePicture(const std::string& file);

    /// Says that `image` is soon to be drawn. When a renderer is drawing and has not loaded it yet, it
    /// decodes a baked one on a thread of its own from its next frame on, so that the frame that first draws
    /// it only hands it over.
    static void Expect(const std::shared_ptr<const Image>& image);
    /// Work for the frames that paint nothing new: each of them takes one step of the oldest, until a step
    /// says that nothing is left.
    static void WhenIdle(std::function<bool()> step);

    SDL_Window* Window() const { return m_window; }
    /// From the game's screen points to the window's coordinates.
    Affine ScreenToWindow() const;

private:
    struct Loaded {
        std::shared_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    struct Decoding {
        std::shared_ptr<const Image> image;
        std::shared_future<SDL_Surface*> surface;
        std::uint64_t since = 0;
    };

    Renderer(const std::string& title, int height, std::uint32_t windowFlags, std::uint32_t rendererFlags);
    /// Decodes a baked page on `on`, unless it is loaded or being decoded already.
    void StartDecoding(const std::shared_ptr<const Image>& image, Workers& on);
    Rect Viewport() const;
    SDL_Texture* TextureOf(const std::shared_ptr<const Image>& image);
    void DropUnused();

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    Canvas m_canvas;
    /// A frame that opens a popup paints each of its texts; on these they are painted side by side.
    Workers m_painters{std::max(3U, std::thread::hardware_concurrency() / 2)};
    std::map<const Image*, Loaded> m_textures;
    /// What was expected since the last frame, and what is being decoded or waits for its first draw.
    std::unordered_map<const Image*, std::shared_ptr<const Image>> m_expected;
    std::unordered_map<const Image*, Decoding> m_decoding;
    /// Pages that were decoded ahead and not drawn, such as a size that this window does not use. They are
    /// not decoded ahead again until they are drawn.
    std::unordered_set<const Image*> m_notDrawnAhead;
    Workers m_decoder{1};
    std::vector<int> m_indices;
    std::uint64_t m_frame = 0;
};

} // namespace ruvenhall
