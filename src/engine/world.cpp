/*
 * Drives one frame of the engine at a time and owns the scene's objects, tweens and routines. Step
 * sets the clocks, advances a scene load, deals out input, then runs components, tweens and
 * routines in that order. Callbacks may add or end things at any point, so the lists are walked by
 * index and entries that have ended stay in place until Sweep removes them at the end of the
 * frame.
 */
#include "engine/world.h"

#include "engine/resources.h"
#include "engine/template.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ruvenhall {

namespace {

const Template& SceneTemplate(std::string_view name) {
    const std::string path = fmt::format("Scene/{}", name);
    const Template* scene = Resources::LoadTemplate(path);
    if (!scene)
        throw std::runtime_error(fmt::format("{}: there is no such scene", Resources::FileOf(path, ".xml")));
    return *scene;
}

} // namespace

World::World(EngineOptions engineOptions)
    : options(std::move(engineOptions)), random(options.seed), decorations(~options.seed), root(new Object) {
    // Throwing here leaves `current` with the engine that runs, since the destructor does not run
    // for a World whose constructor failed.
    if (current)
        throw std::logic_error("an engine is running already");
    current = this;
}

World::~World() {
    // Nobody is told: a callback that ran now would find half of the scene gone.
    routines.clear();
    tweens.clear();
    // The objects go while `current` is still set, so code that runs as they are destroyed can
    // still reach this World.
    root.reset();
    current = nullptr;
}

void World::ThrowNoEngine() {
    throw std::logic_error("no engine is running");
}

void World::Step(float seconds) {
    ++frame;
    // The clock takes the full time, while the deltas are capped at LongestFrame. At a timeScale
    // of 0.5, an uncapped frame of 0.02 s gives a delta of 0.01.
    options.clock += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(seconds));
    unscaledDelta = std::min(seconds, Engine::LongestFrame);
    delta = unscaledDelta * timeScale;
    elapsed += delta;

    if (sceneLoad)
        AdvanceSceneLoad();
    input.clear();
    // Swapping leaves queuedInput empty, so events that are queued during this step wait for the
    // next one.
    input.swap(queuedInput);
    std::erase_if(input, [this](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && keyFilter && keyFilter(event.key);
    });
    for (const InputEvent& event : input)
        pointer.Take(event);

    StepComponents();
    StepTweens();
    StepRoutines(false);
    StepRoutines(true);
    Sweep();
}

// Loading and opening take separate frames, even when activation is allowed from the start.
void World::AdvanceSceneLoad() {
    if (sceneLoad->progress < SceneLoad::HoldPoint) {
        SceneTemplate(sceneLoad->name);
        sceneLoad->progress = SceneLoad::HoldPoint;
    } else if (sceneLoad->allowSceneActivation) {
        // Taken out first, so that a load requested while the scene opens is not overwritten; the
        // local pointer keeps this one alive until it is marked done.
        const auto load = std::exchange(sceneLoad, nullptr);
        OpenScene(load->name);
        load->progress = 1;
        load->isDone = true;
    }
}

void World::OpenScene(std::string_view name) {
    // Looked up before anything is destroyed: a missing scene throws and leaves the present one as
    // it was.
    const Template& scene = SceneTemplate(name);
    for (Object* object : root->Children())
        if (!object->m_kept)
            object->Destroy();
    sceneName = name;
    scene.InstantiateScene();
}

void World::StepComponents() {
    // By number throughout, since any callback may add to the list.
    if (std::exchange(steppersHaveNew, false))
        for (std::size_t slot = 0; slot < steppers.size(); ++slot)
            if (Component* component = steppers[slot];
                component && !std::exchange(component->m_started, true)) {
                component->OnStart();
                component->RefreshSlot();
            }

    // Components added during the updates lie beyond this count and wait for the next frame.
    const std::size_t count = steppers.size();
    for (std::size_t slot = 0; slot < count; ++slot)
        if (Component* component = steppers[slot])
            component->OnUpdate();
}

void World::StepTweens() {
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i)
        if (tweens[i]->Running())
            tweens[i]->Step(delta);
}

// Runs twice a frame: first for timed waits, then for those that wait for the end of the frame. A
// routine that reaches an end-of-frame wait in the first pass therefore goes on in the second.
void World::StepRoutines(bool endOfFrame) {
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.Running() || (routine.wait.kind == Wait::Kind::EndOfFrame) != endOfFrame)
            continue;
        if (!endOfFrame) {
            // A wait that began in this frame is not charged for it. After that, a scaled wait of
            // 0.05 s at a delta of 0.02 goes to 0.03, 0.01 and -0.01, and resumes on the third
            // frame.
            if (routine.waitingSince == frame)
                continue;
            routine.wait.seconds -= routine.wait.kind == Wait::Kind::Scaled ? delta : unscaledDelta;
            if (routine.wait.seconds > 0)
                continue;
        }
        routine.Resume();
    }
}

void World::Sweep() {
    std::erase_if(tweens, [](const auto& tween) { return !tween->Running(); });
    std::erase_if(routines, [](const auto& routine) { return !routine->Running(); });

    if (std::exchange(steppersHaveGaps, false)) {
        std::erase(steppers, nullptr);
        // Closing a gap moves later components down, so each must learn its new slot: in A, gap,
        // B, the slot of B changes from 2 to 1.
        for (std::size_t slot = 0; slot < steppers.size(); ++slot)
            steppers[slot]->m_slot = static_cast<int>(slot);
    }

    // All are taken out before any is freed, since one of them may lie under another.
    std::vector<std::unique_ptr<Object>> dead;
    dead.reserve(doomed.size());
    for (Object* object : doomed)
        dead.push_back(object->Detach());
    doomed.clear();
}

void World::Broadcast(const std::function<void(Component&)>& callback) {
    // Handles are gathered before the first call, because a callback may change the tree or
    // destroy a component that is still to be called.
    std::vector<Handle<Component>> listeners;
    root->Visit([&](Object& object) {
        for (const auto& component : object.m_components)
            if (component->m_running)
                listeners.emplace_back(*component);
    });
    for (const Handle<Component>& listener : listeners)
        if (listener)
            callback(*listener);
}

void World::Pause(bool pause) {
    if (std::exchange(paused, pause) == pause)
        return;
    if (pause)
        pointer.Cancel();
    if (options.audio)
        options.audio->SetSuspended(pause);
    Broadcast([pause](Component& component) { component.OnPause(pause); });
}

void World::Background() {
    Broadcast([](Component& component) { component.OnBackground(); });
}

void World::Quit() {
    // The flag is set before the broadcast, so a Quit from within OnQuit does nothing.
    if (!std::exchange(hasQuit, true))
        Broadcast([](Component& component) { component.OnQuit(); });
}

} // namespace ruvenhall
