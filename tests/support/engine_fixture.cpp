/*
 * Gives tests an engine whose start and input are the same in each run. The fixture owns the
 * temporary folders and the audio recorder that the options point to, so they outlast a replaced
 * engine. Input is posted as events and takes effect as frames are stepped, so the gestures step
 * the engine themselves.
 */
#include "support/engine_fixture.h"

#include "engine/resources.h"
#include "widgets/widgets.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ruvenhall {

namespace fs = std::filesystem;

// mkdtemp replaces the six X in place, so they must stay at the end of the path.
TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "ruvenhall-test-XXXXXX") {
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("a temporary folder cannot be made");
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TemporaryFolder::Write(const std::string& name, std::string_view content) const {
    const fs::path file = fs::path(m_path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

EngineOptions EngineFixture::Options() {
    using namespace std::chrono;
    return {.contentFolder = Resources::InstalledFolder(),
            .dataFolder = data.Path(),
            .clock = local_days(2030y / January / 1) + 12h,
            .seed = 1,
            .audio = &audio};
}

void EngineFixture::Restart(EngineOptions options) {
    engine.reset();
    engine.emplace(std::move(options));
    RegisterWidgets();
}

void EngineFixture::UseOwnContent() {
    EngineOptions options = Options();
    options.contentFolder = content.Path();
    Restart(options);
}

void EngineFixture::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        engine->Step(FrameTime);
}

void EngineFixture::Advance(float seconds) {
    // Rounds, because 1/60 is not exact in binary: a quotient of 23.9999 must still give 24
    // frames.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

void EngineFixture::Tap(Vec2 screen) {
    Drag(screen, screen, 0);
}

void EngineFixture::Drag(Vec2 from, Vec2 to, int frames) {
    engine->Post({InputEvent::Kind::PointerDown, from});
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Each move goes to a share of the way: 200 units in 10 frames are 20 per frame. With no
        // frames the loop is skipped, and so is the division.
        engine->Post(
            {InputEvent::Kind::PointerMove, from + (to - from) * (static_cast<float>(frame) / frames)});
        Step();
    }
    engine->Post({InputEvent::Kind::PointerUp, to});
    Step();
}

} // namespace ruvenhall
