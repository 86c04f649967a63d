#include "bot/player_bot.h"

#include "battle/stage_mgr.h"
#include "driver/screen.h"
#include "driver/script.h"
#include "foundation/string_tools.h"
#include "foundation/util.h"
#include "player/player_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

namespace ruvenhall {

namespace {

/// The story's two pages and the tutorial, tapping where the finger points.
constexpr std::string_view FirstMinute = R"(
    until "Skip Sprite"
    tap "Skip Sprite"
    until "Skip Sprite"
    tap "Skip Sprite"
    until "Finger Sprite"
    wait 1
    tap "Finger Sprite"
    tap "Finger Sprite"
    tap "Finger Sprite"
    wait 1
    tap "Finger Sprite"
    wait 1
    tap "Finger Sprite"
    wait 1
    tap "Finger Sprite"
    wait 1
    tap "Finger Sprite"
    wait 1
    tap "Soldier Buy Popup Panel/Esc Sprite"
    wait 1
    tap "Finger Sprite"
    wait 1
    tap "Finger Sprite"
    wait 1
    tap "PaidReward Panel/Yes Sprite"
    wait 3
)";

/// What closes the popups that the game puts up by itself or at the end of something the bot did, in the
/// order in which they are tried. None of them spends anything.
/// A question is declined, as the quit question must be; the results that only confirm say yes. A prize's
/// end comes before its next stage, which would take every tap.
constexpr std::string_view Closers[] = {"Ad Close",   "End Sprite",  "Box Reward BG Sprite",
                                        "No Sprite",  "Yes Sprite",  "Review Panel/Esc Sprite",
                                        "Esc Sprite", "Close Sprite"};

/// A run whose best stage rose by less than two stages a minute over the last three is worth less than a new
/// one, which climbs faster.
constexpr double StallSeconds = 180;
constexpr int StallStages = 6;
constexpr double LookEverySeconds = 5;
constexpr double RecordEverySeconds = 60;

bool IsNamed(const Object& object, std::string_view name) {
    const std::string_view own = object.name;
    return own.starts_with(name) && (own.size() == name.size() || own.substr(name.size()) == "(Clone)");
}

const Object* Above(const Object& object, std::string_view name) {
    for (const Object* above = object.Parent(); above; above = above->Parent())
        if (IsNamed(*above, name))
            return above;
    return nullptr;
}

/// The balance that pays for what `button` offers, by the coin that it shows.
std::string_view CurrencyOf(Object& button) {
    std::string_view currency = "Gold";
    button.Visit([&](Object& object) {
        if (const Sprite* sprite = object.TryGet<Sprite>(); sprite && object.ActiveInHierarchy()) {
            if (sprite->SpriteName() == "Common_Money_Honor")
                currency = "Honor";
            else if (sprite->SpriteName() == "Common_Money_Carat")
                currency = "Carat";
            else if (sprite->SpriteName() == "Common_Money_SoulStone")
                currency = "SoulStone";
        }
    });
    return currency;
}

std::optional<BigInteger> Amount(std::string_view text) {
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    return Util::ParseBigInteger(text);
}

} // namespace

void PlayerBot::Begin() {
    std::istringstream script{std::string(FirstMinute)};
    std::ostringstream answers;
    PlayScript(m_driver, script, "the first minute", answers);
    Record();
}

void PlayerBot::Wait(double seconds) {
    for (auto frame = std::llround(seconds * Driver::FramesPerSecond); frame > 0; --frame) {
        if (m_driver.HasQuit())
            throw std::runtime_error("the game has quit");
        m_driver.Step();
        ++m_frames;
        // A battle ends when its outcome is known; the time since the last one is how long it was fought.
        const bool ending = StageMgr::Instance().WinLoseType != WinType::None;
        if (ending && !m_battleEnding) {
            m_progress.longestBattleSeconds =
                std::max(m_progress.longestBattleSeconds, PlayedSeconds() - m_lastBattleEnd);
            m_lastBattleEnd = PlayedSeconds();
        }
        m_battleEnding = ending;
        if (PlayedSeconds() - m_lastRecord >= RecordEverySeconds)
            Record();
        if (PlayedSeconds() - m_lastLook >= LookEverySeconds)
            WatchStage();
    }
}

bool PlayerBot::TapIfShown(std::string_view path) {
    const Screen screen;
    const std::vector<Screen::Shown> touchable = screen.Touchable();
    for (const Screen::Shown& match : screen.FindAll(path))
        for (const Screen::Shown& shown : touchable)
            if (shown.object == match.object) {
                m_driver.Tap(shown.centre);
                m_frames += 2;
                return true;
            }
    return false;
}

void PlayerBot::Dismiss() {
    for (int round = 0; round < 12; ++round) {
        const auto closes = [this](std::string_view closer) { return TapIfShown(closer); };
        if (!std::ranges::any_of(Closers, closes))
            return;
        Wait(0.6);
    }
}

int PlayerBot::BuyAffordable(std::string_view button, std::string_view priceLabel) {
    // An offer that shows the same price after a tap has refused it, for a reason that the bot does not read.
    std::vector<std::pair<Vec2, BigInteger>> tapped;
    int bought = 0;
    for (; bought < 400 && !SittingOver(); ++bought) {
        const Screen screen;
        const std::vector<Screen::Shown> touchable = screen.Touchable();
        std::optional<Vec2> cheapest;
        BigInteger lowest;
        for (const Screen::Shown& label :
             screen.FindAll(std::string(button) + "/" + std::string(priceLabel))) {
            const Object* owner = Above(*label.object, button);
            const auto reachable = std::ranges::find_if(
                touchable, [owner](const Screen::Shown& shown) { return shown.object == owner; });
            const std::optional<BigInteger> price = Amount(label.object->Get<Label>().PlainText());
            if (!owner || reachable == touchable.end() || !price)
                continue;
            const std::string_view currency = CurrencyOf(*reachable->object);
            const std::optional<BigInteger> balance =
                Amount(screen.FindLabel(fmt::format("Goods Group/{} Label", currency)).PlainText());
            const auto refused = [&](const auto& offer) {
                return offer.first == reachable->centre && offer.second == *price;
            };
            if (balance && *price <= *balance && (!cheapest || *price < lowest) &&
                std::ranges::none_of(tapped, refused)) {
                cheapest = reachable->centre;
                lowest = *price;
            }
        }
        if (!cheapest)
            break;
        tapped.emplace_back(*cheapest, lowest);
        m_driver.Tap(*cheapest);
        m_frames += 2;
        m_progress.purchases.push_back(PlayedSeconds());
        Wait(0.3);
        // A dearer purchase asks first.
        if (TapIfShown("Popup Panel/Yes Sprite"))
            Wait(1);
    }
    return bought;
}

void PlayerBot::OnEveryPage(std::string_view list, int pages, const std::function<void()>& act) {
    // Down the list and back up.
    for (const float direction : {-1.0f, 1.0f})
        for (int page = 0; page < pages && !SittingOver(); ++page) {
            act();
            const std::vector<Screen::Shown> view = Screen().FindAll(list);
            if (view.empty())
                return;
            m_driver.Drag(view.front().centre, {0, direction * 330});
            m_frames += 23;
            Wait(0.2);
        }
}

void PlayerBot::LevelSoldiers() {
    if (!TapIfShown("Bottom UI Group/Soldier Sprite"))
        return;
    Wait(0.5);
    // New soldiers for honor first, then levels for gold.
    if (TapIfShown("Soldier Buy Sprite")) {
        Wait(1);
        BuyAffordable("Buy Sprite", "Buy Price Label");
        Wait(1);
        Dismiss();
    }
    OnEveryPage("Soldier Scroll View", 6,
                [this] { BuyAffordable("Soldier Gold Sprite", "Upgrade Price Label"); });
}

void PlayerBot::RunQuests() {
    if (!TapIfShown("Bottom UI Group/Quest Sprite"))
        return;
    Wait(0.3);
    OnEveryPage("Quest Scroll View", 8, [this] {
        StartQuests();
        BuyAffordable("Quest Gold Sprite", "Upgrade Price Label");
        BuyAffordable("Auto Quest Gold Sprite", "Auto Quest Gold Label");
    });
}

void PlayerBot::StartQuests() {
    // A quest that waits for a tap shows its flag.
    const Screen screen;
    const std::vector<Screen::Shown> pictures = screen.FindAll("Quest Row/Quest Texture");
    for (const Screen::Shown& flag : screen.FindAll("Quest Row/Touch Label"))
        if (const Object* row = Above(*flag.object, "Quest Row"))
            for (const Screen::Shown& picture : pictures)
                if (Above(*picture.object, "Quest Row") == row) {
                    m_driver.Tap(picture.centre);
                    m_frames += 2;
                }
}

void PlayerBot::UseSkills() {
    TapIfShown("Global Skill Cover Sprite");
    Wait(0.3);
    // Each boost is free for an advertisement; a running one only says so.
    for (const std::string_view boost : {"SpeedUp", "AtkUp", "GoldUp"}) {
        if (!TapIfShown(fmt::format("{} Skill Cover Sprite", boost)))
            continue;
        Wait(0.5);
        if (TapIfShown("AD Sprite"))
            WatchAdvertisement();
        Dismiss();
    }
}

void PlayerBot::WatchAdvertisement() {
    for (int second = 0; second < 60 && Screen().FindAll("Ad Earned").empty(); ++second)
        Wait(1);
    TapIfShown("Ad Close");
    Wait(1);
}

void PlayerBot::OpenBoxes() {
    if (!TapIfShown("Box Sprite"))
        return;
    Wait(0.5);
    if (TapIfShown("AllOpen_Sprite")) {
        Wait(1);
        Dismiss();
        if (!TapIfShown("Box Sprite"))
            return;
        Wait(0.5);
    }
    // A box that waits shows the plain caption on its left button; on a running box that button opens it
    // for carat.
    for (int box = 0; box < 4; ++box) {
        const std::vector<Screen::Shown> waiting = Screen().FindAll("Left Sprite/Left Normal Label");
        if (waiting.empty() || !TapIfShown("Left Sprite"))
            break;
        Wait(0.5);
    }
    Dismiss();
}

std::optional<Vec2> PlayerBot::TouchableOwner(std::string_view path, std::string_view owner) const {
    const Screen screen;
    const std::vector<Screen::Shown> touchable = screen.Touchable();
    for (const Screen::Shown& match : screen.FindAll(path))
        if (const Object* button = Above(*match.object, owner))
            for (const Screen::Shown& shown : touchable)
                if (shown.object == button)
                    return shown.centre;
    return std::nullopt;
}

void PlayerBot::VisitShop() {
    if (!TapIfShown("Bottom UI Group/Shop Sprite"))
        return;
    Wait(0.5);
    // The free carat is offered for an advertisement whenever its button shows the ad mark; the other
    // buttons of that page cost money.
    if (const std::optional<Vec2> free = TouchableOwner("Button_ADMark_Carat", "Button Sprite Carat")) {
        m_driver.Tap(*free);
        m_frames += 2;
        WatchAdvertisement();
        ++m_progress.freeCarat;
        Wait(1);
        Dismiss();
    }
    if (!TapIfShown("Gacha Tab Obj"))
        return;
    Wait(0.5);
    OnEveryPage("Shop Scroll View3", 2, [this] {
        for (int draw = 0; draw < 20 && DrawOnce(); ++draw)
            ;
    });
    Dismiss();
}

bool PlayerBot::DrawOnce() {
    const Screen screen;
    const std::optional<BigInteger> carat = Amount(screen.FindLabel("Goods Group/Carat Label").PlainText());
    // A ticket draws for nothing. Else the carat buys the dearest draw that it affords, soldiers and items
    // in turn, since both are worth having and the dearer draws give the higher grades.
    std::optional<Vec2> chosen;
    BigInteger dearest;
    for (const Screen::Shown& row : screen.FindAll("Tab_Gacha")) {
        const Object* tab = row.object;
        std::optional<Vec2> button;
        bool ticket = false;
        std::optional<BigInteger> price;
        bool soldier = false;
        for (const Screen::Shown& shown : screen.Touchable())
            if (IsNamed(*shown.object, "Button Sprite Gacha") && Above(*shown.object, "Tab_Gacha") == tab)
                button = shown.centre;
        if (!button)
            continue;
        for (const Screen::Shown& label : screen.FindAll("Tab_Gacha/Button Draw Label Gacha"))
            ticket = ticket || Above(*label.object, "Tab_Gacha") == tab;
        for (const Screen::Shown& label : screen.FindAll("Tab_Gacha/Button Label Gacha"))
            if (Above(*label.object, "Tab_Gacha") == tab)
                price = Amount(label.object->Get<Label>().PlainText());
        for (const Screen::Shown& title : screen.FindAll("Tab_Gacha/Shop Item Label Gacha"))
            if (Above(*title.object, "Tab_Gacha") == tab)
                soldier = title.object->Get<Label>().PlainText().starts_with("Soldier");
        if (ticket) {
            chosen = button;
            break;
        }
        if (price && carat && *price <= *carat && soldier == m_drawSoldierNext &&
            (!chosen || *price > dearest)) {
            chosen = button;
            dearest = *price;
        }
    }
    if (!chosen)
        return false;
    if (dearest > 0)
        m_drawSoldierNext = !m_drawSoldierNext;
    m_driver.Tap(*chosen);
    m_frames += 2;
    m_progress.purchases.push_back(PlayedSeconds());
    ++m_progress.draws;
    Wait(1);
    // The draw is shown as a box to tap open, and a new soldier is introduced.
    for (int round = 0; round < 6 && !Screen().FindAll("Box Reward BG Sprite").empty(); ++round) {
        Dismiss();
        Wait(0.5);
    }
    Dismiss();
    return true;
}

void PlayerBot::RaiseAttributes() {
    if (!TapIfShown("Attribute Sprite"))
        return;
    Wait(0.5);
    OnEveryPage("Attribute Panel/Scroll View", 4,
                [this] { BuyAffordable("Upgrade Sprite", "Upgrade Price Label"); });
    Dismiss();
}

void PlayerBot::LevelItems() {
    if (!TapIfShown("Bottom UI Group/Equip Sprite"))
        return;
    Wait(0.5);
    for (int item = 1; item <= 4; ++item) {
        if (!TapIfShown(fmt::format("Info Sprite@{}", item)))
            break;
        Wait(0.5);
        BuyAffordable("Level Up Honor Sprite", "Level Up Honor Label");
        Dismiss();
    }
}

std::optional<Vec2> PlayerBot::ClaimablePrize() const {
    // A goal that is reached shows the green button, and a cover on its row once its prize is taken.
    const Screen screen;
    const std::vector<Screen::Shown> covers = screen.FindAll("Cover Sprite");
    for (const Screen::Shown& shown : screen.Touchable()) {
        const Sprite* button = shown.object->TryGet<Sprite>();
        const auto covering = [&shown](const Screen::Shown& cover) {
            for (const Object* above = cover.object->Parent(); above; above = above->Parent())
                if (above == shown.object->Parent())
                    return true;
            return false;
        };
        if (IsNamed(*shown.object, "Reward Sprite") && button && button->SpriteName() == "Common_Btn_A_03" &&
            std::ranges::none_of(covers, covering))
            return shown.centre;
    }
    return std::nullopt;
}

void PlayerBot::ClaimAchievements() {
    for (const std::string_view list : {"Achievement Sprite", "Daily Achievement Sprite"}) {
        if (!TapIfShown(list))
            continue;
        Wait(0.5);
        for (int claim = 0; claim < 20; ++claim) {
            const std::optional<Vec2> prize = ClaimablePrize();
            if (!prize)
                break;
            m_driver.Tap(*prize);
            m_frames += 2;
            Wait(1);
            TapIfShown("End Sprite");
            Wait(0.5);
        }
        Dismiss();
    }
}

void PlayerBot::EnterDungeon() {
    // A new player has better things to do in the first quarter of an hour.
    if (PlayedSeconds() < 15 * 60 || !TapIfShown("Bottom UI Group/Dungeon Sprite"))
        return;
    Wait(1);
    const Screen screen;
    const std::string entries = screen.FindLabel("Dungeon Group/Name Label").PlainText();
    // "Entries : 1 / 1 (00:00)": nothing to do before an entry is back.
    if (entries.find(": 0 /") != std::string::npos)
        return;
    // The first grade of each element in turn, those never won before the others: the lowest rows of the
    // list. One that the squad is not yet strong enough for says so, and the next one is tried.
    std::vector<int> order;
    for (int step = 0; step < 4; ++step)
        order.push_back(1 + (m_nextDungeon + step) % 4);
    std::ranges::stable_partition(order, [this](int row) { return !m_dungeonsWon.contains(row); });
    int row = 0;
    for (const int next : order) {
        if (!TapIfShown(fmt::format("Open Sprite@{}", next)))
            return;
        Wait(0.5);
        if (Screen().FindAll("System Comment Popup Panel/Message Label").empty()) {
            row = next;
            break;
        }
        Wait(2);
    }
    if (!row) {
        ++m_nextDungeon;
        return;
    }
    m_nextDungeon = row;
    Wait(0.5);
    for (int second = 0; second < 40 && !TapIfShown("Ad Close"); ++second)
        Wait(1);
    for (int second = 0; second < 300; ++second) {
        for (const std::string_view outcome : {"Win Sprite", "Lose Sprite"})
            if (!Screen().FindAll(outcome).empty()) {
                m_progress.dungeons.push_back({.day = (PlayedSeconds() + m_awaySeconds) / 86400,
                                               .row = row,
                                               .won = outcome == "Win Sprite"});
                if (outcome == "Win Sprite")
                    m_dungeonsWon.insert(row);
                Wait(0.5);
                TapIfShown("Yes Sprite");
                Wait(3);
                return;
            }
        Wait(1);
    }
}

void PlayerBot::WatchStage() {
    m_lastLook = PlayedSeconds();
    const std::vector<Screen::Shown> label = Screen().FindAll("Stage Count Label");
    // A dungeon shows its name in the stage's place.
    const std::optional<int> stage =
        label.empty() ? std::nullopt : Strings::ToInt(label.front().object->Get<Label>().PlainText());
    if (!stage)
        return;
    m_climb.push_back({PlayedSeconds(), std::max(*stage, m_climb.empty() ? 0 : m_climb.back().best)});
    while (m_climb.size() > 2 && PlayedSeconds() - m_climb[1].time >= StallSeconds)
        m_climb.erase(m_climb.begin());
}

void PlayerBot::ReviveIfStalled() {
    // It pays once the run has gone further than the last one and then slowed down: a run that only comes
    // back to where the last one ended has made no new record yet.
    const bool stalled = m_climb.size() > 1 && PlayedSeconds() - m_climb.front().time >= StallSeconds &&
                         m_climb.back().best - m_climb.front().best < StallStages &&
                         m_climb.back().best > m_lastRevivalStage;
    if (!stalled)
        return;
    // The revival's button hides behind some tabs' pages.
    TapIfShown("Bottom UI Group/Quest Sprite");
    Wait(0.3);
    if (!TapIfShown("Revival Sprite"))
        return;
    Wait(0.5);
    if (!TapIfShown("Revival Start Sprite")) {
        Dismiss();
        return;
    }
    // The revival ends with the player's page, and now and then a question for a review over it.
    for (int second = 0; second < 10 && Screen().FindAll("Player Info Panel").empty(); ++second)
        Wait(1);
    Wait(1.5);
    Dismiss();
    m_progress.revivalMinutes.push_back(PlayedSeconds() / 60);
    m_lastRevivalStage = m_climb.back().best;
    m_climb.clear();
    Wait(1);
}

void PlayerBot::Sit(double minutes) {
    m_sittingEnd = PlayedSeconds() + minutes * 60;
    while (!SittingOver()) {
        Dismiss();
        RunQuests();
        LevelSoldiers();
        RunQuests();
        UseSkills();
        ClaimAchievements();
        OpenBoxes();
        VisitShop();
        RaiseAttributes();
        LevelItems();
        EnterDungeon();
        Dismiss();
        ReviveIfStalled();
        // Then a while on the quests' first page, buying as the gold comes in.
        TapIfShown("Bottom UI Group/Quest Sprite");
        for (int look = 0; look < 8 && !SittingOver(); ++look) {
            Wait(2);
            StartQuests();
            BuyAffordable("Quest Gold Sprite", "Upgrade Price Label");
            // A stall shows while the player watches.
            ReviveIfStalled();
        }
    }
    m_sittingEnd = 1e18;
}

void PlayerBot::Away(double hours) {
    m_driver.Away(hours * 3600);
    m_awaySeconds += hours * 3600;
    Wait(2);
    Dismiss();
}

void PlayerBot::Record() {
    const PlayerMgr& player = PlayerMgr::Instance();
    m_lastRecord = PlayedSeconds();
    int level = 0;
    for (const auto& soldier : player.Soldier)
        level = std::max(level, soldier->Level);
    m_progress.curve.push_back({.playedMinutes = PlayedSeconds() / 60,
                                .day = (PlayedSeconds() + m_awaySeconds) / 86400,
                                .stage = player.m_Stage,
                                .bestStage = std::max(player.m_HighStage, player.LastHighStage),
                                .revivals = player.m_RevivalCount,
                                .level = level,
                                .gold = Util::ParseString(player.m_Gold),
                                .honor = Util::ParseString(player.m_Honor_New),
                                .carat = player.m_Carat_New.ToString()});
}

} // namespace ruvenhall
