#pragma once

#include <memory>
#include <string>

namespace ruvenhall {

struct GameOptions {
    /// The ranking and support server's host; empty for the one of the build's settings.
    std::string server;
    /// The scene to open; empty for the first of the game.
    std::string scene;
};

/// The whole game on the running engine, as the window and the driver both host it. It connects the folders
/// to each other and opens the first scene; it must end before the engine does.
class Game {
public:
    explicit Game(const GameOptions& options);
    Game(const Game&) = delete;
    ~Game();

    /// Whether an exchange with the server is under way, for a host whose frames outrun real time.
    bool NetworkBusy() const;

private:
    struct Links;

    std::unique_ptr<Links> m_links;
};

} // namespace ruvenhall
