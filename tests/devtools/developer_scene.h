#pragma once

#include "driver/driver.h"
#include "driver/script.h"
#include "engine/resources.h"
#include "support/engine_fixture.h"

#include <sstream>
#include <string>

namespace ruvenhall {

/// The whole game opened on one of the developers' scenes, played through the driver's commands.
class DeveloperScene : public testing::Test {
protected:
    explicit DeveloperScene(const std::string& scene, const std::string& firstCommands)
        : driver({.contentFolder = Resources::InstalledFolder(), .dataFolder = data.Path()},
                 {.scene = scene}) {
        Play(firstCommands);
    }

    void Play(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream answers;
        PlayScript(driver, script, "script", answers);
    }

    TemporaryFolder data;
    Driver driver;
};

} // namespace ruvenhall
