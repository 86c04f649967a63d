/*
 * Plans one job for each file, named by its path. The job holds its own copies of the paths,
 * because it runs after planning is over.
 */
#include "baker/scenes.h"

namespace ruvenhall::baker {

void PlanScenes(Plan& plan) {
    const fs::path folder = plan.content / "scenes";
    for (const fs::path& file : FilesUnder(folder)) {
        const auto copy = [file, baked = file.lexically_relative(folder)] {
            return Outputs{{baked, file.extension() == ".xml" ? XmlSource(file).Text() : ReadSource(file)}};
        };
        plan.jobs.push_back({.name = file, .inputs = ReadSource(file), .run = copy});
    }
}

} // namespace ruvenhall::baker
