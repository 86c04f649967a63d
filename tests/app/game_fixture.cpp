/*
 * Starts a game on a wiped save and steps it, frame by frame, through the title scene to the game
 * scene, editing the player in between so that the game scene starts from the changed state. The
 * other methods act on that running game by object path or key.
 */
#include "app/game_fixture.h"

#include "engine/camera.h"
#include "engine/scenes.h"
#include "widgets/label.h"

#include <filesystem>

namespace ruvenhall {

void GameFixture::Start(const std::function<void(PlayerMgr&)>& prepare) {
    const auto reach = [this](std::string_view scene) {
        for (int frame = 0; Scenes::Current() != scene; ++frame) {
            if (frame == 1000)
                throw std::runtime_error("The game never reached " + std::string(scene));
            Step();
        }
    };
    // The old game must end before its save is removed, since one test may call Start several
    // times.
    m_game.reset();
    std::filesystem::remove(data.Path() + "/" + SaveFileName);
    Restart(Options());
    m_game.emplace(GameOptions());

    reach("01.TitleScene");
    Player().Story = 1;
    Player().LogoutTime = DateTime::Now();
    Player().TutorialAddThrough(TutorialType::Tuto_14);
    if (prepare)
        prepare(Player());
    reach("03.GameScene");
    Step(2);
}

const std::string& GameFixture::TextOf(std::string_view path) {
    return FindObject(path).Get<Label>().text;
}

void GameFixture::TapOn(std::string_view path) {
    Advance(0.4f);
    Tap(FindObject("BackUI Camera").Get<Camera>().WorldToScreen(FindObject(path).WorldPosition()));
}

void GameFixture::PressBack() {
    engine->Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
    Step();
}

} // namespace ruvenhall
