#pragma once

#include "platform/device_service.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ruvenhall {

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameStatus { Success, Failure };

/// A saved game that has been opened.
struct SavedGame {
    std::string name;
};

struct SavedGameMetadata {
    /// In ticks of 100 nanoseconds.
    std::int64_t playedTime = 0;
    std::string description;
};

/// The player's account with the device's maker: its sign-in, its two screens and its saved games.
class GamesService : public DeviceService<GamesService> {
public:
    using SignInHandler = std::function<void(SignInStatus)>;
    using SavedGameHandler = std::function<void(SavedGameStatus, const SavedGame&)>;
    using DataHandler = std::function<void(SavedGameStatus, std::vector<std::uint8_t>)>;

    static GamesService& StandIn();

    virtual void Activate(bool debugLog) = 0;
    /// The sign-in at start-up, which asks the player nothing.
    virtual void SignInAutomatically(SignInHandler done) = 0;
    virtual void SignIn(SignInHandler done) = 0;
    virtual bool SignedIn() const = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;

    /// Opens it from the cache or else the network; of two copies in conflict, the one played longer is kept.
    /// A name that was never saved to opens as an empty saved game.
    virtual void OpenSavedGame(const std::string& name, SavedGameHandler done) = 0;
    virtual void Read(const SavedGame& game, DataHandler done) = 0;
    virtual void Commit(const SavedGame& game, const SavedGameMetadata& metadata,
                        const std::vector<std::uint8_t>& data, SavedGameHandler done) = 0;
};

} // namespace ruvenhall
