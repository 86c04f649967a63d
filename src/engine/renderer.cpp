/*
 * Draws the engine's frames through SDL and manages the pages they need. Draw sends expected pages
 * to the decoder thread, lets the engine fill the canvas, decodes the pages that turn out to be
 * needed at once, and hands the batches to Submit. There TextureOf makes each missing texture from
 * pixels in memory, a decoded surface or the file itself. Present shows the result and then drops
 * what has gone unused. The maps and the idle work have no lock, so they belong to the drawing
 * thread.
 */
#include "engine/renderer.h"

#include "engine/engine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ruvenhall {

namespace {

/// A page that has not been drawn for about five minutes gives its memory back.
constexpr std::uint64_t PageLifeInFrames = 18000;
/// A page that was decoded ahead and not drawn within about ten seconds is let go again.
constexpr std::uint64_t DecodedLifeInFrames = 600;

/// The renderer that expected pages are decoded for.
Renderer* s_drawing = nullptr;

std::deque<std::function<bool()>>& IdleWork() {
    static std::deque<std::function<bool()>> work;
    return work;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void StartVideo() {
    // SDL reads these as it opens the display, the window, the renderer and the textures, so they
    // are set before any of them.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("the display cannot be opened");
}

// Scales by the tighter side and centres the result: at 9:16, a window of 1000 x 1280 gives an
// area of 720 x 1280 from (140, 0).
Rect Fitted(int width, int height) {
    const Vec2 whole(width, height);
    const Vec2 size =
        Vec2(ScreenWidth, ScreenHeight) * std::min(whole.x / ScreenWidth, whole.y / ScreenHeight);
    const Vec2 corner{std::floor((whole.x - size.x) / 2), std::floor((whole.y - size.y) / 2)};
    return {corner, corner + size};
}

// Rounds the edges and not the size, so that areas that touch still touch: 0.4 to 10.6 becomes 0
// to 11, though the width of 10.2 alone would round to 10.
SDL_Rect Rounded(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
            round(rect.max.y) - round(rect.min.y)};
}

} // namespace

std::unique_ptr<Renderer> Renderer::OnScreen(const std::string& title) {
    StartVideo();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        throw std::runtime_error("there is no display to open a window on");

    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    // At most nine tenths of the usable height, and no wider than the display. A multiple of 16
    // makes the 9:16 width whole: a usable area of 1920 x 1040 gives 936, cut to 928, and a width
    // of 522.
    const int height = std::min({1280, usable.h * 9 / 10, usable.w * 16 / 9}) / 16 * 16;
    return std::unique_ptr<Renderer>(new Renderer(
        title, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, SDL_RENDERER_PRESENTVSYNC));
}

std::unique_ptr<Renderer> Renderer::OffScreen() {
    // The driver is chosen when video starts, so this comes first; the override priority beats a
    // driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    StartVideo();
    return std::unique_ptr<Renderer>(new Renderer("", 1280, 0, 0));
}

Renderer::Renderer(const std::string& title, int height, std::uint32_t windowFlags,
                   std::uint32_t rendererFlags) {
    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                height * 9 / 16, height, windowFlags | SDL_WINDOW_OPENGL);
    if (!m_window)
        Fail("the window cannot be opened");
    SDL_SetWindowMinimumSize(m_window, 180, 320);
    m_renderer = SDL_CreateRenderer(m_window, -1, rendererFlags | SDL_RENDERER_ACCELERATED);
    if (!m_renderer)
        Fail("OpenGL cannot be started");
    s_drawing = this;
}

Renderer::~Renderer() {
    if (s_drawing == this)
        s_drawing = nullptr;
    // With the decoder finished, the futures below are ready. They hold bare pointers, so surfaces
    // that never became textures must be freed here, while SDL_DestroyRenderer frees the textures
    // itself.
    m_decoder.Finish();
    for (const auto& [image, decoding] : m_decoding)
        SDL_FreeSurface(decoding.surface.get());
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Renderer::Viewport() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(m_renderer, &width, &height);
    return Fitted(width, height);
}

// Uses the window's size and not the output size that Viewport takes, since the two differ on high
// density displays.
Affine Renderer::ScreenToWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    const Rect fitted = Fitted(width, height);
    return Affine::Of(fitted.min, 0, Vec2(fitted.Size().x / ScreenWidth));
}

void Renderer::Expect(const std::shared_ptr<const Image>& image) {
    // The set holds each page once at the most, however long nothing is drawn.
    if (s_drawing && !image->file.empty() && !s_drawing->m_textures.contains(image.get()) &&
        !s_drawing->m_notDrawnAhead.contains(image.get()))
        s_drawing->m_expected.emplace(image.get(), image);
}

void Renderer::StartDecoding(const std::shared_ptr<const Image>& image, Workers& on) {
    if (m_textures.contains(image.get()) || m_decoding.contains(image.get()))
        return;
    // The lambda copies the file name, so the worker never touches the image. The shared pointer
    // makes the job copyable, which a packaged_task is not.
    auto decode = std::make_shared<std::packaged_task<SDL_Surface*()>>(
        [file = image->file] { return IMG_Load(file.c_str()); });
    m_decoding.emplace(image.get(), Decoding{image, decode->get_future().share(), m_frame});
    on.Add([decode] { (*decode)(); });
}

void Renderer::WhenIdle(std::function<bool()> step) {
    IdleWork().push_back(std::move(step));
}

void Renderer::Draw(Engine& engine) {
    for (const auto& [key, image] : m_expected)
        StartDecoding(image, m_decoder);
    m_expected.clear();
    m_canvas.Begin(Viewport().Size().x / ScreenWidth, &m_painters);
    engine.Draw(m_canvas);
    // One step a frame at the most. A step may queue more work while it runs, as push_back on a
    // deque leaves the front in place.
    if (auto& idle = IdleWork(); !m_canvas.PaintedAny() && !idle.empty() && !idle.front()())
        idle.pop_front();
    // The pages that show for the first time are decoded side by side, and beside the frame's new texts.
    for (const Canvas::Batch& batch : m_canvas.Batches())
        if (!batch.image->file.empty())
            StartDecoding(batch.image, m_painters);
    // Submit reads the pixels and surfaces that these workers produce.
    m_painters.Finish();
    Submit(m_canvas);
}

void Renderer::Submit(const Canvas& canvas) {
    ++m_frame;
    SDL_SetRenderDrawColor(m_renderer, 0x12, 0x09, 0x05, 0xFF);
    SDL_RenderClear(m_renderer);
    const SDL_Rect viewport = Rounded(Viewport());
    SDL_RenderSetViewport(m_renderer, &viewport);

    for (const Canvas::Batch& batch : canvas.Batches()) {
        const std::size_t indexCount = batch.vertexCount / 4 * 6;
        // The indices count from a batch's first vertex, so one list serves all batches and only
        // grows. A batch of 8 vertices needs 12: 0 1 2 0 2 3, then 4 5 6 4 6 7.
        for (auto first = static_cast<int>(m_indices.size() / 6 * 4); m_indices.size() < indexCount;
             first += 4)
            m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

        const SDL_Rect clip = Rounded(batch.clip);
        SDL_RenderSetClipRect(m_renderer, &clip);
        const Canvas::Vertex& vertex = canvas.Vertices()[batch.firstVertex];
        SDL_RenderGeometryRaw(m_renderer, TextureOf(batch.image), &vertex.position.x, sizeof vertex,
                              reinterpret_cast<const SDL_Color*>(vertex.color.data()), sizeof vertex,
                              &vertex.uv.x, sizeof vertex, static_cast<int>(batch.vertexCount),
                              m_indices.data(), static_cast<int>(indexCount), sizeof(int));
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void Renderer::Present() {
    SDL_RenderPresent(m_renderer);
    DropUnused();
}

SDL_Texture* Renderer::TextureOf(const std::shared_ptr<const Image>& image) {
    Loaded& loaded = m_textures[image.get()];
    loaded.lastUsed = m_frame;
    if (loaded.texture)
        return loaded.texture;

    // Holding the image keeps its address, the key of the map, from being reused by another.
    loaded.image = image;
    if (image->file.empty()) {
        loaded.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           image->width, image->height);
        SDL_UpdateTexture(loaded.texture, nullptr, image->pixels.data(), image->width * 4);
    } else if (const auto decoded = m_decoding.find(image.get()); decoded != m_decoding.end()) {
        // Waits here if the page is still being decoded.
        SDL_Surface* surface = decoded->second.surface.get();
        m_decoding.erase(decoded);
        // The same as loading it here; a page that failed is loaded here again, for its error.
        loaded.texture = surface ? SDL_CreateTextureFromSurface(m_renderer, surface)
                                 : IMG_LoadTexture(m_renderer, image->file.c_str());
        SDL_FreeSurface(surface);
    } else {
        m_notDrawnAhead.erase(image.get());
        loaded.texture = IMG_LoadTexture(m_renderer, image->file.c_str());
    }
    if (!loaded.texture)
        Fail(image->file.empty() ? "a texture cannot be made" : image->file);
    // Colours are added without a factor of alpha, so they must already be multiplied by it.
    SDL_SetTextureBlendMode(loaded.texture, SDL_ComposeCustomBlendMode(
                                                SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return loaded.texture;
}

void Renderer::DropUnused() {
    std::erase_if(m_decoding, [this](const auto& entry) {
        // TextureOf takes a page out of m_decoding when it is drawn, so one that has grown this
        // old was never used.
        const bool stale = m_frame - entry.second.since > DecodedLifeInFrames;
        if (stale) {
            SDL_FreeSurface(entry.second.surface.get());
            m_notDrawnAhead.insert(entry.first);
        }
        return stale;
    });
    std::erase_if(m_textures, [this](const auto& entry) {
        const Loaded& loaded = entry.second;
        // A count of 1 means that only this map still holds the image, so nothing else can ask to
        // draw it again.
        const bool unused = loaded.image.use_count() == 1 || m_frame - loaded.lastUsed > PageLifeInFrames;
        if (unused)
            SDL_DestroyTexture(loaded.texture);
        return unused;
    });
}

void Renderer::SavePicture(const std::string& file) {
    const SDL_Rect area = Rounded(Viewport());
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 24, SDL_PIXELFORMAT_RGB24),
                          SDL_FreeSurface);
    // A null area reads the viewport that Submit set, which leaves out the strips beside the
    // picture. The chain stops at the first failure, before a missing surface is used.
    if (!surface ||
        SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels, surface->pitch) !=
            0 ||
        IMG_SavePNG(surface.get(), file.c_str()) != 0)
        Fail(file);
}

} // namespace ruvenhall
