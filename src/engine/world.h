#pragma once

#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/pointer.h"
#include "engine/routine.h"
#include "engine/scenes.h"
#include "engine/tween.h"

#include "constants/random_source.h"

#include <memory>
#include <vector>

namespace ruvenhall {

class Camera;
struct ResourceCache;

struct RunningRoutine {
    RunningRoutine(Object& ownedBy, Routine body);

    bool Running() const { return !ended && owner; }
    /// Runs to the next wait or the end, and rethrows what the routine let out.
    void Resume();

    Handle<Object> owner;
    Routine routine;
    /// The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    Wait wait;
    std::uint64_t waitingSince = 0;
    bool ended = false;
};

/// The state of the running engine. Only this folder's sources include it.
struct World {
    explicit World(EngineOptions engineOptions);
    ~World();

    static World& Current() {
        if (!current)
            ThrowNoEngine();
        return *current;
    }
    [[noreturn]] static void ThrowNoEngine();

    void Step(float seconds);
    /// Calls one of the callbacks on every running component.
    void Broadcast(const std::function<void(Component&)>& callback);
    void Pause(bool pause);
    void Background();
    void Quit();
    void OpenScene(std::string_view name);

    static inline World* current = nullptr;

    EngineOptions options;
    RandomSource random;
    /// Apart from the game's, so that what is shown never changes what is rolled.
    RandomSource decorations;
    std::shared_ptr<ResourceCache> resources;

    /// The parent of every object that has none.
    std::unique_ptr<Object> root;
    std::vector<Object*> doomed;
    /// The components that get OnUpdate, with gaps where one has left in this frame.
    std::vector<Component*> steppers;
    bool steppersHaveGaps = false;
    bool steppersHaveNew = false;
    std::vector<std::unique_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<Camera*> cameras;

    std::string sceneName;
    std::shared_ptr<SceneLoad> sceneLoad;

    std::vector<InputEvent> queuedInput;
    std::vector<InputEvent> input;
    std::function<bool(Key)> keyFilter;
    std::optional<Rect> textArea;
    Pointer pointer;

    std::uint64_t frame = 0;
    double elapsed = 0;
    float timeScale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    bool keepAwake = false;
    bool paused = false;
    bool quitRequested = false;
    bool hasQuit = false;

private:
    void AdvanceSceneLoad();
    void StepComponents();
    void StepTweens();
    void StepRoutines(bool endOfFrame);
    void Sweep();
};

} // namespace ruvenhall
