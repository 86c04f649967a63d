#include "app/game.h"

#include "constants/constant.h"
#include "constants/random_source.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "foundation/util.h"
#include "widgets/widgets.h"

namespace ruvenhall {

Game::Game(const GameOptions& options) {
    Constant::staticRandom.Seed(Device::Random().NextBits());
    Util::staticRandom.Seed(Device::Random().NextBits());
    RegisterWidgets();
    Scenes::Open(options.scene.empty() ? "00.VersionCheck" : options.scene);
}

Game::~Game() = default;

bool Game::NetworkBusy() const {
    return false;
}

} // namespace ruvenhall
