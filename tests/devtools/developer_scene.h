#pragma once

#include "driver/driver.h"
#include "driver/script.h"
#include "engine/resources.h"
#include "support/engine_fixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace ruvenhall {

/// The whole game opened on one of the developers' scenes, played through the driver's commands.
class DeveloperScene : public testing::Test {
protected:
    explicit DeveloperScene(const std::string& scene, const std::string& firstCommands)
        : driver({.contentFolder = Resources::InstalledFolder(), .dataFolder = data.Path()},
                 {.scene = scene}) {
        Play(firstCommands);
    }

    /// What the commands printed, a line each.
    std::vector<std::string> Play(const std::string& commands) {
        std::istringstream script(commands);
        std::ostringstream answers;
        PlayScript(driver, script, "script", answers);
        std::vector<std::string> lines;
        std::istringstream printed(answers.str());
        for (std::string line; std::getline(printed, line);)
            lines.push_back(line);
        return lines;
    }

    TemporaryFolder data;
    Driver driver;
};

} // namespace ruvenhall
