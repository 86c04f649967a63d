/*
 * Puts the game together on an engine that already runs. It discards the singletons, makes the
 * links between the folders, seeds the random sources, registers the components by name and only
 * then opens a scene. The links last as long as the `Game` does.
 */
#include "app/game.h"

#include "app/gdpr_manager.h"
#include "app/new_behaviour_script.h"
#include "app/title.h"
#include "app/version_check_manager.h"
#include "battle/battle_components.h"
#include "battle/battle_link.h"
#include "constants/constant.h"
#include "constants/random_source.h"
#include "devtools/devtools.h"
#include "engine/device.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "foundation/singleton.h"
#include "foundation/util.h"
#include "services/client.h"
#include "services/services.h"
#include "ui/main/components.h"
#include "widgets/widgets.h"

namespace ruvenhall {

namespace {

void RegisterComponents() {
    RegisterWidgets();
    RegisterBattleComponents();
    RegisterScreenComponents();
    RegisterDevtools();
    RegisterComponent<VersionCheckManager>("VersionCheckManager");
    // The registered name differs from the class's name, so renaming one does not change the
    // other.
    RegisterComponent<GDPRManager>("ConsentManager");
    RegisterComponent<Title>("Title");
    RegisterComponent<NewBehaviourScript>("NewBehaviourScript");
}

} // namespace

/// What answers the calls that go up between the folders. The screens join in once the game scene has them.
struct Game::Links {
    explicit Links(const GameOptions& options) : services(options.server) { battle.Connect(); }

    BattleLink battle;
    Services services;
};

Game::Game(const GameOptions& options) {
    DiscardSingletons();
    m_links = std::make_unique<Links>(options);

    Constant::staticRandom.Seed(Device::Random().NextBits());
    Util::staticRandom.Seed(Device::Random().NextBits());
    RegisterComponents();
    // Comes last, as the scene may need the links, seeds and components set up above.
    Scenes::Open(options.scene.empty() ? "00.VersionCheck" : options.scene);
}

// Defined here, where `Links` is complete, because the `unique_ptr` has to delete it.
Game::~Game() = default;

bool Game::NetworkBusy() const {
    return Client::Instance().Busy();
}

} // namespace ruvenhall
