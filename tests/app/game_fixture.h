#pragma once

#include "app/game.h"
#include "player/player_mgr.h"
#include "support/engine_fixture.h"
#include "ui/main/ui_mgr.h"

#include <functional>
#include <optional>

namespace ruvenhall {

/// The whole game inside the test, for what no tap can set up or no label shows.
class GameFixture : public EngineFixture {
protected:
    /// Takes a new player who has read the story to the main screen. `prepare` changes the player before the
    /// game scene starts; by then the tutorial counts as finished.
    void Start(const std::function<void(PlayerMgr&)>& prepare = {});

    static PlayerMgr& Player() { return PlayerMgr::Instance(); }
    static UIMgr& Ui() { return UIMgr::Instance(); }
    static bool Shown(std::string_view path) { return FindObject(path).ActiveInHierarchy(); }
    static const std::string& TextOf(std::string_view path);

    /// Lets what is opening settle, and taps the object's centre.
    void TapOn(std::string_view path);
    void PressBack();

private:
    std::optional<Game> m_game;
};

} // namespace ruvenhall
