#include "platform/games_service.h"
#include "platform/stand_ins/overlay.h"
#include "platform/stand_ins/stand_in.h"
#include "platform/whole_file.h"

#include <fmt/core.h>

#include <filesystem>

namespace ruvenhall {

namespace {

SavedGameStatus StatusOf(bool succeeded) {
    return succeeded ? SavedGameStatus::Success : SavedGameStatus::Failure;
}

std::string FileOf(const SavedGame& game) {
    return DataFile("SavedGames/" + game.name);
}

/// An account on this computer alone. Every sign-in succeeds, and a saved game is a file, of which there is
/// never a second copy to be in conflict with.
class LocalProfile : public StandInComponent, public GamesService {
public:
    void Activate(bool /*debugLog*/) override {}
    void SignInAutomatically(SignInHandler done) override { SignIn(std::move(done)); }
    bool SignedIn() const override { return m_signedIn; }

    void SignIn(SignInHandler done) override {
        Later([this, done] {
            m_signedIn = true;
            done(SignInStatus::Success);
        });
    }

    void ShowAchievements() override { Overlay::Get().OpenCard("AchievementsCard", {{"Games Close"}}, {}); }
    void ShowLeaderboards() override { Overlay::Get().OpenCard("LeaderboardsCard", {{"Games Close"}}, {}); }

    void OpenSavedGame(const std::string& name, SavedGameHandler done) override {
        Later([this, name, done] { done(StatusOf(m_signedIn), {name}); });
    }

    void Read(const SavedGame& game, DataHandler done) override {
        Later([file = FileOf(game), done] {
            // A copy that is there but cannot be read must not pass for an empty one, which a save overwrites
            // without asking.
            std::error_code error;
            const bool neverSaved = !std::filesystem::exists(file, error) && !error;
            const auto data = ReadWholeFile(file);
            done(StatusOf(data || neverSaved), data.value_or(std::vector<std::uint8_t>()));
        });
    }

    void Commit(const SavedGame& game, const SavedGameMetadata& metadata,
                const std::vector<std::uint8_t>& data, SavedGameHandler done) override {
        const bool written = WriteWholeFile(FileOf(game), data);
        if (written)
            KeepText(FileOf(game) + ".txt",
                     fmt::format("{}\nPlayed time: {} ticks\n", metadata.description, metadata.playedTime));
        Later([written, game, done] { done(StatusOf(written), game); });
    }

private:
    bool m_signedIn = false;
};

} // namespace

GamesService& GamesService::StandIn() {
    return TheStandIn<LocalProfile>("Local Profile");
}

} // namespace ruvenhall
