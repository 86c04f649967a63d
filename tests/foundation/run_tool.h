#pragma once

#include "platform/whole_file.h"
#include "support/engine_fixture.h"

#include <cstdlib>
#include <string>

namespace ruvenhall {

/// Runs a shell command in `folder` and gives the content of the file `result` that it makes there.
inline std::string RunTool(const TemporaryFolder& folder, const std::string& command,
                           const std::string& result) {
    EXPECT_EQ(std::system(("cd '" + folder.Path() + "' && " + command).c_str()), 0) << command;
    const auto bytes = ReadWholeFile(folder.Path() + "/" + result).value();
    return {bytes.begin(), bytes.end()};
}

} // namespace ruvenhall
