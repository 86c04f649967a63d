#pragma once

#include "driver/driver.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

class Screen;

/// How a player's game went, as the bot saw it.
struct Progress {
    struct Point {
        double playedMinutes = 0;
        /// Days since the first start, absences included.
        double day = 0;
        int stage = 0;
        int bestStage = 0;
        int revivals = 0;
        /// The highest level in the squad.
        int level = 0;
        std::string gold;
        std::string honor;
        std::string carat;
    };
    struct DungeonTry {
        double day = 0;
        int row = 0;
        bool won = false;
    };

    std::vector<Point> curve;
    /// The moments of play, in seconds, at which something was bought.
    std::vector<double> purchases;
    std::vector<double> revivalMinutes;
    std::vector<DungeonTry> dungeons;
    /// The shop's soldier and item draws, for tickets or carat.
    int draws = 0;
    /// The shop's daily free carat, taken for an advertisement.
    int freeCarat = 0;
    double longestBattleSeconds = 0;
};

/// Plays the real game as a sensible player who pays nothing: it runs and levels the quests, levels its
/// soldiers, uses the skill, enters dungeons, claims what it has earned and revives once the squad stalls.
/// It acts only by the driver's taps and drags, and decides by what the screen shows.
class PlayerBot {
public:
    explicit PlayerBot(Driver& driver) : m_driver(driver) {}

    /// From the first start through the story and the tutorial.
    void Begin();
    /// Plays for `minutes` with the game in front.
    void Sit(double minutes);
    /// Leaves the game in the background.
    void Away(double hours);

    const Progress& Result() const { return m_progress; }
    /// The time since the first start, played or away.
    double ElapsedHours() const { return (PlayedSeconds() + m_awaySeconds) / 3600; }

private:
    /// Lets game time pass while the bot watches the battles.
    void Wait(double seconds);
    bool TapIfShown(std::string_view path);
    /// Closes whatever the game has put up: results, rewards, ads and offers.
    void Dismiss();
    /// Buys what `button` offers in the list that is shown, the cheapest first, while it can be afforded.
    int BuyAffordable(std::string_view button, std::string_view priceLabel);
    /// Does `act` on every page of a list, paging down and back up.
    void OnEveryPage(std::string_view list, int pages, const std::function<void()>& act);
    void RunQuests();
    /// Taps the quests on the page shown that wait to be started.
    void StartQuests();
    void LevelSoldiers();
    /// The skill, and the boosts for an advertisement each.
    void UseSkills();
    void WatchAdvertisement();
    /// Opens the boxes that are ready and starts those that wait.
    void OpenBoxes();
    /// Takes the free carat for an advertisement and draws with tickets and carat.
    void VisitShop();
    /// One draw on the shop's page that is shown, if there is one that the player would take.
    bool DrawOnce();
    /// Where to tap the button named `owner` that holds what `path` names, if it takes a touch.
    std::optional<Vec2> TouchableOwner(std::string_view path, std::string_view owner) const;
    void RaiseAttributes();
    void LevelItems();
    /// Where to tap for a prize that a goal has earned, in the list of goals that is shown.
    std::optional<Vec2> ClaimablePrize() const;
    void ClaimAchievements();
    void EnterDungeon();
    /// Notes the best stage of this run.
    void WatchStage();
    void ReviveIfStalled();
    void Record();

    double PlayedSeconds() const { return static_cast<double>(m_frames) / Driver::FramesPerSecond; }
    /// A sitting ends on time: the player puts the phone away in the middle of a list.
    bool SittingOver() const { return PlayedSeconds() >= m_sittingEnd; }

    Driver& m_driver;
    Progress m_progress;
    std::int64_t m_frames = 0;
    double m_awaySeconds = 0;
    double m_sittingEnd = 1e18;
    double m_lastBattleEnd = 0;
    bool m_battleEnding = false;
    double m_lastRecord = -1e9;
    double m_lastLook = -1e9;
    /// The best stage of this run as it rose, over the last three minutes or so.
    struct Climb {
        double time;
        int best;
    };
    std::vector<Climb> m_climb;
    int m_lastRevivalStage = 0;
    int m_nextDungeon = 0;
    std::set<int> m_dungeonsWon;
    bool m_drawSoldierNext = true;
};

} // namespace ruvenhall
