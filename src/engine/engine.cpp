/*
 * Passes the host's calls on to the World that the engine owns, and lets game code change scenes
 * through the current World. Posted input and scene loads are only recorded here, for the World to
 * act on later.
 */
#include "engine/engine.h"

#include "engine/drawable.h"
#include "engine/survey.h"
#include "engine/world.h"

namespace ruvenhall {

Engine::Engine(EngineOptions options) : m_world(std::make_unique<World>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete World to delete it.
Engine::~Engine() = default;

void Engine::Step(float seconds) {
    m_world->Step(seconds);
}

void Engine::Draw(Canvas& canvas) {
    // Built anew for each drawing; its entries supply both the order and the placements.
    const Survey survey;
    for (const Survey::Entry& entry : survey.Entries())
        if (const Drawable* drawable = entry.object->GetDrawable(); drawable && drawable->Enabled())
            drawable->Draw(canvas, entry.placement);
}

void Engine::Post(InputEvent event) {
    m_world->queuedInput.push_back(std::move(event));
}

void Engine::SetClock(DeviceTime now) {
    m_world->options.clock = now;
}

void Engine::SetPaused(bool paused) {
    m_world->Pause(paused);
}

bool Engine::Paused() const {
    return m_world->paused;
}

void Engine::TickBackground() {
    m_world->Background();
}

void Engine::Quit() {
    m_world->Quit();
}

bool Engine::QuitRequested() const {
    return m_world->quitRequested;
}

void Engine::DeclineQuit() {
    m_world->quitRequested = false;
}

void Scenes::Open(std::string_view name) {
    World::Current().OpenScene(name);
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
    // The World and the caller share this one object. A second call replaces the World's pointer,
    // but an earlier caller keeps its own.
    return World::Current().sceneLoad = std::make_shared<SceneLoad>(SceneLoad{std::string(name)});
}

const std::string& Scenes::Current() {
    return World::Current().sceneName;
}

} // namespace ruvenhall
