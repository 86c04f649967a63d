#include "driver/driver.h"
#include "driver/screen.h"
#include "engine/canvas.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "foundation/util.h"
#include "platform/whole_file.h"
#include "play/sample_players.h"
#include "player/player_mgr.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The figures of a player late in the game, in the whole game as the driver hosts it: undrawn play over a
// day, drawn frames against a bare loop of the same triangles, the frames that open popups and build stages,
// the save on disk against a bare write, and the way from nothing to the first picture.

namespace ruvenhall {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The processor time of the calling thread, which a loaded machine does not stretch as it does the clock's.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The value at `fraction` of the way through the sorted times.
double Quantile(std::vector<double> times, double fraction) {
    if (times.empty())
        return 0;
    const auto at =
        times.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(times.size() - 1));
    std::nth_element(times.begin(), at, times.end());
    return *at;
}

/// A line of /proc/self/status, such as VmRSS, in megabytes.
double MemoryFigure(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == name + ":" && status >> kilobytes)
            return kilobytes / 1024;
    }
    return 0;
}

EngineOptions LateOptions(const std::string& folder) {
    using namespace std::chrono;
    return {.contentFolder = Resources::InstalledFolder(),
            .dataFolder = folder,
            .clock = local_days(2030y / January / 1) + 12h,
            .seed = 1};
}

/// A folder of its own with the late sample player's save in it.
class LateSave {
public:
    LateSave()
        : m_folder(std::filesystem::temp_directory_path() / ("ruvenhall-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_folder);
        const Engine engine(Options());
        SamplePlayers::Prepare();
        SamplePlayers::Late();
        PlayerMgr::Instance().AllSaveBytes(true);
        DiscardSingletons();
    }
    LateSave(const LateSave&) = delete;
    ~LateSave() { std::filesystem::remove_all(m_folder); }

    EngineOptions Options() const { return LateOptions(m_folder); }
    const std::filesystem::path& Folder() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

/// The game on the late save, played by the driver up to its main screen.
class LateGame {
public:
    LateGame() : m_driver(m_save.Options(), {}) {
        for (int frame = 0; Screen().FindAll("Quest Sprite").empty(); ++frame) {
            if (frame > 60 * Driver::FramesPerSecond)
                throw std::runtime_error("The game did not reach its main screen");
            m_driver.Step();
        }
        m_driver.Wait(1);
    }
    LateGame(const LateGame&) = delete;
    ~LateGame() { m_driver.Quit(); }

    Driver& Play() { return m_driver; }

    /// What the save holds, as counters.
    static void Count(benchmark::State& state) {
        const PlayerMgr& player = PlayerMgr::Instance();
        state.counters["quests"] = static_cast<double>(player.Quest.size());
        state.counters["automatic"] = static_cast<double>(
            std::ranges::count_if(player.Quest, [](const auto& quest) { return quest->Auto != 0; }));
        state.counters["items"] = static_cast<double>(player.Item.size());
        state.counters["soldiers"] = static_cast<double>(player.Soldier.size());
    }

private:
    LateSave m_save;
    Driver m_driver;
};

/// A day of undrawn play. "game_seconds" is how many times faster than real time it runs. The memory is
/// read at the end of every hour: after the first, the most after any later one, and after the last;
/// "peak_MB" is the most the process ever held. The heap's figures count only the blocks in use.
void UndrawnDay(benchmark::State& state) {
    DiscardSingletons();
    for ([[maybe_unused]] auto day : state) {
        LateGame game;
        const auto start = Clock::now();
        std::vector<double> hourly, heap;
        for (int hour = 1; hour <= 24; ++hour) {
            game.Play().Wait(3600);
            hourly.push_back(MemoryFigure("VmRSS"));
            const struct mallinfo2 held = mallinfo2();
            heap.push_back(static_cast<double>(held.uordblks + held.hblkhd) / (1 << 20));
        }
        state.counters["hour_1_MB"] = hourly.front();
        state.counters["hour_24_MB"] = hourly.back();
        state.counters["heap_hour_1_MB"] = heap.front();
        state.counters["heap_hour_24_MB"] = heap.back();
        state.counters["most_after_1_MB"] = *std::max_element(hourly.begin() + 1, hourly.end());
        state.counters["game_seconds"] = 24 * 3600 / (MillisecondsSince(start) / 1000);
        LateGame::Count(state);
        state.counters["stage"] = PlayerMgr::Instance().m_Stage;
    }
    state.counters["peak_MB"] = MemoryFigure("VmHWM");
    DiscardSingletons();
}
BENCHMARK(UndrawnDay)->Iterations(1)->Unit(benchmark::kSecond);

/// Waits until the frame just presented is on its surface. The off-screen surface's present hands the frame
/// to Mesa's software rasteriser and returns, and the rasteriser keeps dozens of frames in hand; without
/// this a frame would be timed before it was drawn, and now and then one would pay for all those before it.
/// A window's present waits for the frame itself, so this times what a player waits for.
void WaitForTheFrame() {
    static const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    finish();
}

/// The same triangles as the game drew, put on a window of its own by SDL alone, with nothing else to do.
/// Like the game, it makes a texture when an image first shows and lets it go when it has gone.
class BareLoop {
public:
    BareLoop() {
        m_window = SDL_CreateWindow("", 0, 0, 720, 1280, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
    }
    BareLoop(const BareLoop&) = delete;
    ~BareLoop() {
        for (const auto& [image, shown] : m_textures)
            SDL_DestroyTexture(shown.texture);
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
    }

    /// Whether a frame waits until it has been drawn, as the game's frames are timed.
    bool waits = true;

    void Frame(const Canvas& canvas) {
        ++m_frame;
        for (int first = static_cast<int>(m_indices.size() / 6 * 4);
             std::ssize(m_indices) < std::ssize(canvas.Vertices()) / 4 * 6; first += 4)
            m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        SDL_SetRenderDrawColor(m_renderer, 0x12, 0x09, 0x05, 0xFF);
        SDL_RenderClear(m_renderer);
        for (const Canvas::Batch& batch : canvas.Batches()) {
            const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
            const SDL_Rect clip{round(batch.clip.min.x), round(batch.clip.min.y),
                                round(batch.clip.max.x) - round(batch.clip.min.x),
                                round(batch.clip.max.y) - round(batch.clip.min.y)};
            SDL_RenderSetClipRect(m_renderer, &clip);
            const Canvas::Vertex& vertex = canvas.Vertices()[batch.firstVertex];
            SDL_RenderGeometryRaw(m_renderer, TextureOf(batch.image), &vertex.position.x, sizeof vertex,
                                  reinterpret_cast<const SDL_Color*>(vertex.color.data()), sizeof vertex,
                                  &vertex.uv.x, sizeof vertex, static_cast<int>(batch.vertexCount),
                                  m_indices.data(), static_cast<int>(batch.vertexCount / 4 * 6), sizeof(int));
        }
        SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_RenderPresent(m_renderer);
        if (waits)
            WaitForTheFrame();
        std::erase_if(m_textures, [this](const auto& entry) {
            const bool gone = entry.second.lastShown != m_frame;
            if (gone)
                SDL_DestroyTexture(entry.second.texture);
            return gone;
        });
    }

private:
    struct Shown {
        std::shared_ptr<const Image> image;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastShown = 0;
    };

    SDL_Texture* TextureOf(const std::shared_ptr<const Image>& image) {
        Shown& shown = m_textures[image.get()];
        shown.lastShown = m_frame;
        if (shown.texture)
            return shown.texture;
        shown.image = image;
        if (image->file.empty()) {
            shown.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              image->width, image->height);
            SDL_UpdateTexture(shown.texture, nullptr, image->pixels.data(), image->width * 4);
        } else {
            shown.texture = IMG_LoadTexture(m_renderer, image->file.c_str());
        }
        SDL_SetTextureBlendMode(
            shown.texture,
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                       SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                       SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
        return shown.texture;
    }

    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::map<const Image*, Shown> m_textures;
    std::vector<int> m_indices;
    std::uint64_t m_frame = 0;
};

/// The times of drawn frames: the game's own work (stepping, recording and handing the triangles to SDL),
/// and the whole frame until the rasteriser has drawn it.
struct FrameTimes {
    std::vector<double> step, own, ownCpu, whole;

    void Time(Driver& driver, Renderer& renderer) {
        const auto start = Clock::now();
        const double cpu = ThreadMilliseconds();
        // The engine's own step: the driver's would let real time pass while the network is busy.
        driver.HostedEngine().Step(1.0F / Driver::FramesPerSecond);
        step.push_back(MillisecondsSince(start));
        renderer.Draw(driver.HostedEngine());
        own.push_back(MillisecondsSince(start));
        ownCpu.push_back(ThreadMilliseconds() - cpu);
        renderer.Present();
        WaitForTheFrame();
        whole.push_back(MillisecondsSince(start));
    }

    void Keep(const FrameTimes& from, std::size_t frame) {
        for (auto times : {&FrameTimes::step, &FrameTimes::own, &FrameTimes::ownCpu, &FrameTimes::whole})
            (this->*times).push_back((from.*times)[frame]);
    }

    void Report(benchmark::State& state, const std::string& prefix) const {
        state.counters[prefix + "own_p50_ms"] = Quantile(own, 0.5);
        state.counters[prefix + "own_p99_ms"] = Quantile(own, 0.99);
        state.counters[prefix + "own_max_ms"] = Quantile(own, 1);
        state.counters[prefix + "own_cpu_p99_ms"] = Quantile(ownCpu, 0.99);
        state.counters[prefix + "own_cpu_max_ms"] = Quantile(ownCpu, 1);
        state.counters[prefix + "whole_p50_ms"] = Quantile(whole, 0.5);
        state.counters[prefix + "whole_max_ms"] = Quantile(whole, 1);
    }
};

/// Drawn play on the main screen, off screen. Each game frame is followed by one of the bare loop, which
/// draws the same triangles, so that both meet the same load; "ratio" is the median of the
/// game's whole frames over the bare loop's. Frames within half a second of a new stage are kept apart.
void DrawnFrame(benchmark::State& state) {
    DiscardSingletons();
    LateGame game;
    const auto renderer = Renderer::OffScreen();
    BareLoop bare;
    game.Play().Wait(1);

    FrameTimes frames;
    std::vector<double> bareFrames;
    std::vector<std::size_t> newStages;
    Canvas canvas;
    double batches = 0, triangles = 0;
    for ([[maybe_unused]] auto frame : state) {
        const int stage = PlayerMgr::Instance().m_Stage;
        frames.Time(game.Play(), *renderer);
        if (PlayerMgr::Instance().m_Stage != stage)
            newStages.push_back(frames.own.size() - 1);
        // Nothing has stepped since, so this records the frame just drawn once more.
        canvas.Begin(1);
        game.Play().HostedEngine().Draw(canvas);
        batches += static_cast<double>(canvas.Batches().size());
        triangles += static_cast<double>(canvas.Vertices().size() / 2);
        const auto start = Clock::now();
        bare.Frame(canvas);
        bareFrames.push_back(MillisecondsSince(start));
    }
    FrameTimes stageFrames;
    constexpr std::size_t HalfSecond = Driver::FramesPerSecond / 2;
    for (const std::size_t at : newStages)
        for (std::size_t frame = at < HalfSecond ? 0 : at - HalfSecond;
             frame < std::min(at + HalfSecond, frames.own.size()); ++frame) {
            stageFrames.Keep(frames, frame);
        }
    frames.Report(state, "");
    stageFrames.Report(state, "stage_");
    state.counters["stages"] = static_cast<double>(newStages.size());
    state.counters["bare_p50_ms"] = Quantile(bareFrames, 0.5);
    state.counters["ratio"] = Quantile(frames.whole, 0.5) / Quantile(bareFrames, 0.5);
    state.counters["batches"] = {batches, benchmark::Counter::kAvgIterations};
    state.counters["triangles"] = {triangles, benchmark::Counter::kAvgIterations};
}
BENCHMARK(DrawnFrame)->Iterations(3 * 60 * Driver::FramesPerSecond)->Unit(benchmark::kMillisecond);

/// Whether the main screen's buttons take a tap, with no popup over them.
bool MainScreenTouchable() {
    try {
        Screen().TapPoint("Option Sprite");
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// Opens every popup of the main screen with a real tap, draws it for half a second and leaves it with the
/// back key. The counters give the longest frames; the label names the popup of the longest.
void PopupFrames(benchmark::State& state) {
    DiscardSingletons();
    LateGame game;
    const auto renderer = Renderer::OffScreen();
    Driver& driver = game.Play();
    Engine& engine = driver.HostedEngine();
    for (int frame = 0; frame < 30; ++frame)
        FrameTimes().Time(driver, *renderer);

    FrameTimes all;
    double worst = 0;
    std::string worstName;
    for ([[maybe_unused]] auto round : state) {
        // The popups close with the back key; the tabs with the next tab, and the quest tab ends the round.
        for (const char* button :
             {"Option Sprite", "Player Icon Sprite", "Achievement Sprite", "Daily Achievement Sprite",
              "Collection Soldier Sprite", "Collection Equip Sprite", "Attribute Sprite", "Ranking_Sprite",
              "Revival Sprite", "Box Sprite", "Soldier Sprite", "Equip Sprite", "Dungeon Sprite",
              "Shop Sprite", "Quest Sprite"}) {
            FrameTimes popup;
            const Vec2 point = Screen().TapPoint(button);
            engine.Post({InputEvent::Kind::PointerDown, point});
            popup.Time(driver, *renderer);
            engine.Post({InputEvent::Kind::PointerUp, point});
            for (int frame = 0; frame < Driver::FramesPerSecond / 2; ++frame)
                popup.Time(driver, *renderer);
            if (const double longest = Quantile(popup.whole, 1); longest > worst)
                std::tie(worst, worstName) = std::pair(longest, button);
            for (std::size_t frame = 0; frame < popup.own.size(); ++frame)
                all.Keep(popup, frame);
            for (int press = 0; press < 3 && !MainScreenTouchable(); ++press) {
                engine.Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
                for (int frame = 0; frame < Driver::FramesPerSecond / 2; ++frame)
                    FrameTimes().Time(driver, *renderer);
            }
        }
    }
    all.Report(state, "");
    state.SetLabel("longest: " + worstName);
}
BENCHMARK(PopupFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

/// Ten seconds of the late main screen's triangles, put on a window by SDL alone: first presented as fast as
/// SDL takes them, then waiting for each to be drawn. Presented alone, most frames return at once and a few
/// wait hundreds of milliseconds, for the frames that the rasteriser still held; waited for, each takes
/// the rasteriser's own time. Nothing of the game runs while they are timed.
void QueuedFrames(benchmark::State& state) {
    DiscardSingletons();
    std::vector<Canvas> frames;
    {
        LateGame game;
        const auto renderer = Renderer::OffScreen();
        for (int frame = 0; frame < 10 * Driver::FramesPerSecond; ++frame) {
            game.Play().HostedEngine().Step(1.0F / Driver::FramesPerSecond);
            renderer->Draw(game.Play().HostedEngine());
            renderer->Present();
            Canvas& canvas = frames.emplace_back();
            canvas.Begin(1);
            game.Play().HostedEngine().Draw(canvas);
        }
    }
    BareLoop bare;
    for ([[maybe_unused]] auto round : state)
        for (const bool waits : {false, true}) {
            bare.waits = waits;
            std::vector<double> times;
            for (const Canvas& canvas : frames) {
                const auto start = Clock::now();
                bare.Frame(canvas);
                times.push_back(MillisecondsSince(start));
            }
            const std::string prefix = waits ? "waited_" : "presented_";
            state.counters[prefix + "p50_ms"] = Quantile(times, 0.5);
            state.counters[prefix + "max_ms"] = Quantile(times, 1);
            state.counters[prefix + "over_100ms"] =
                static_cast<double>(std::ranges::count_if(times, [](double time) { return time > 100; }));
            WaitForTheFrame();
        }
}
BENCHMARK(QueuedFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The late player's save as the game writes it (built, enciphered, written, synced and renamed into
/// place), and beside it a bare write, sync and rename of the same bytes into the same folder, in turns.
/// "ratio" is the median of the first over the median of the second. The bare write whose folder is synced
/// too, so that the rename itself is sure to last, is timed beside them; "left_waiting_ms" is how long the
/// folder's sync, which the game leaves to a thread of its own, was still to run when the save returned.
void SaveOnDisk(benchmark::State& state) {
    DiscardSingletons();
    const LateSave save;
    const Engine engine(save.Options());
    SamplePlayers::Prepare();
    SamplePlayers::Late();
    PlayerMgr& player = PlayerMgr::Instance();
    const std::vector<std::uint8_t> bytes = player.AllSaveBytes(false);
    const std::string bare = save.Folder() / "Bare";
    const std::string draft = bare + ".new";

    const int folder = ::open(save.Folder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto bareWrite = [&](bool syncFolder) {
        const auto start = Clock::now();
        const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool written = file >= 0 && ::write(file, bytes.data(), bytes.size()) == std::ssize(bytes) &&
                             ::fsync(file) == 0 && ::close(file) == 0 &&
                             ::rename(draft.c_str(), bare.c_str()) == 0 &&
                             (!syncFolder || ::fsync(folder) == 0);
        if (!written)
            state.SkipWithError("The bare write failed");
        return MillisecondsSince(start);
    };

    std::vector<double> game, gameCpu, late, plain, durable;
    for ([[maybe_unused]] auto turn : state) {
        const auto start = Clock::now();
        const double cpu = ThreadMilliseconds();
        player.AllSaveBytes(true);
        game.push_back(MillisecondsSince(start));
        gameCpu.push_back(ThreadMilliseconds() - cpu);
        // The folder's sync that the game leaves to its disk thread ends before the bare write begins.
        const auto settling = Clock::now();
        SettleWrites();
        late.push_back(MillisecondsSince(settling));
        plain.push_back(bareWrite(false));
        durable.push_back(bareWrite(true));
    }
    ::close(folder);
    state.counters["game_ms"] = Quantile(game, 0.5);
    state.counters["game_cpu_ms"] = Quantile(gameCpu, 0.5);
    state.counters["left_waiting_ms"] = Quantile(late, 0.5);
    state.counters["bare_ms"] = Quantile(plain, 0.5);
    state.counters["ratio"] = Quantile(game, 0.5) / Quantile(plain, 0.5);
    state.counters["bare_folder_synced_ms"] = Quantile(durable, 0.5);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    DiscardSingletons();
}
BENCHMARK(SaveOnDisk)->Iterations(200)->Unit(benchmark::kMillisecond);

/// From nothing to the first frame that shows something, on the late save: the window off screen, the
/// engine, the game, and the frames until one is drawn and presented. Loading the program is not in it, and
/// only a run of this benchmark alone starts cold.
void FirstPicture(benchmark::State& state) {
    DiscardSingletons();
    for ([[maybe_unused]] auto launch : state) {
        state.PauseTiming();
        std::optional<LateSave> save(std::in_place);
        state.ResumeTiming();
        {
            const auto renderer = Renderer::OffScreen();
            Engine engine(save->Options());
            const Game game({});
            int frames = 0;
            for (Canvas canvas; canvas.Batches().empty(); ++frames) {
                engine.Step(1.0F / Driver::FramesPerSecond);
                canvas.Begin(1);
                engine.Draw(canvas);
            }
            renderer->Draw(engine);
            renderer->Present();
            state.counters["frames"] = frames;
            state.PauseTiming();
            engine.Quit();
        }
        save.reset();
        DiscardSingletons();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPicture)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace ruvenhall
