/*
 * Judges a stretch of play by the save that it left and by the screens that the driver printed.
 * `BackKeyScript` and `BackKeyFaults` belong together: the script asks for the tree of objects
 * once at the start and once after each press, and the judge cuts the answers back into one `Dump`
 * per tree and follows the question whether to quit through them in order. Messages are recognized
 * by their text in any of the game's languages, so the language in use need not be known. Both
 * checks return lines for a report, and an empty list means that everything held.
 */
#include "soak/soak.h"

#include "foundation/db_records.h"
#include "platform/whole_file.h"
#include "player/player_mgr.h"
#include "widgets/text_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace ruvenhall {

namespace {

/// The ids of the question whether to quit, and of the notice that the game closes to change its language.
constexpr std::string_view QuitQuestion = "1000000054";
constexpr std::string_view ClosingNotice = "1000000966";

/// The objects without which the main screen is not itself.
constexpr std::string_view MainScreenObjects[] = {"Main Screen", "Stage Count Label", "Quest Sprite",
                                                  "Soldier Sprite", "Shop Sprite"};

/// One answer of `tree`: its depth, and the object's name with what follows it.
struct TreeLine {
    std::size_t depth;
    // A view into the answer that it was parsed from, so the answers must outlive each `TreeLine`
    // and `Dump` made of them.
    std::string_view text;
};

// Two spaces make one level, so four in front of a name mean depth 2. A blank answer gives depth 0
// and an empty text, which matches no name.
TreeLine Parse(std::string_view answer) {
    const std::size_t start = answer.find_first_not_of(' ');
    return {start == std::string_view::npos ? 0 : start / 2,
            start == std::string_view::npos ? std::string_view() : answer.substr(start)};
}

// The " (" must follow at once, so that "Shop Sprite" does not match an object called "Shop Sprite
// Large".
bool Names(std::string_view text, std::string_view name) {
    return text.starts_with(name) && text.substr(name.size()).starts_with(" (");
}

/// What one press of the back key left on screen.
struct Dump {
    // In the order printed, with the "UI Root" line first.
    std::vector<TreeLine> lines;

    bool Shows(std::string_view name) const {
        return std::ranges::any_of(lines, [name](const TreeLine& line) { return Names(line.text, name); });
    }
    // Only a "Message Label" counts, and its line must end with one of the texts in quotes. The
    // opening quote is part of the comparison, so a longer message that merely ends in the same
    // words does not match.
    bool Says(const std::vector<std::string>& message) const {
        return std::ranges::any_of(lines, [&message](const TreeLine& line) {
            return Names(line.text, "Message Label") &&
                   std::ranges::any_of(message, [&line](const std::string& text) {
                       return line.text.ends_with(fmt::format("\"{}\"", text));
                   });
        });
    }
    // The objects may lie at any depth, but all of them must be there.
    bool OnMainScreen() const {
        return std::ranges::all_of(MainScreenObjects, [this](std::string_view name) { return Shows(name); });
    }
    /// The screens and panels open at the top, for a report.
    std::string Outline() const {
        // The root is at depth 0, and only names at depth 2 are listed, cut off before their " (".
        // With nothing at that depth the outline is empty.
        std::string outline;
        for (const TreeLine& line : lines)
            if (line.depth == 2)
                outline += fmt::format("{}{}", outline.empty() ? "" : ", ",
                                       line.text.substr(0, line.text.find(" (")));
        return outline;
    }
};

// A "UI Root" at depth 0 opens a new dump, and each line goes to the newest one. Answers before
// the first root, such as any that the monkey's play printed, belong to no screen and are dropped.
std::vector<Dump> SplitDumps(const std::vector<std::string>& answers) {
    std::vector<Dump> dumps;
    for (const std::string& answer : answers) {
        const TreeLine line = Parse(answer);
        if (line.depth == 0 && Names(line.text, "UI Root"))
            dumps.emplace_back();
        if (!dumps.empty())
            dumps.back().lines.push_back(line);
    }
    return dumps;
}

/// A text in every language, with its line breaks written as the driver's answers write them.
std::vector<std::string> InEveryLanguage(std::string_view id) {
    std::vector<std::string> texts;
    for (const std::string& language : TextTable::Languages()) {
        std::string text = TextTable::GetPlain(id, language);
        // An answer is a single line, so a line break within a message has to be compared as a
        // backslash and an n. Neither of these is a line break itself, so searching on from the
        // same place always makes progress.
        for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
            text.replace(at, 1, "\\n");
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace

std::vector<std::string> SaveFaults(const PlayerMgr& player) {
    std::vector<std::string> faults;
    const std::pair<const char*, const BigInteger*> balances[] = {
        {"gold", &player.m_Gold},
        {"honor", &player.m_Honor_New},
        {"honor ever gained", &player.m_AccumulateHonor_New},
        {"carat", &player.m_Carat_New},
        {"soul stone", &player.m_SoulStone_New}};
    for (const auto& [name, balance] : balances)
        if (*balance < 0)
            faults.push_back(fmt::format("the {} balance is {}", name, balance->ToString()));
    // The ranks count from 1 and the lists from 0, so rank 3 lies at index 2.
    for (int rank = 1; rank <= 3; ++rank) {
        if (player.soldierTickets.at(rank - 1) < 0)
            faults.push_back(fmt::format("there are {} soldier tickets of rank {}",
                                         player.soldierTickets.at(rank - 1), rank));
        if (player.itemTickets.at(rank - 1) < 0)
            faults.push_back(
                fmt::format("there are {} item tickets of rank {}", player.itemTickets.at(rank - 1), rank));
    }

    if (player.Soldier.empty())
        faults.emplace_back("the squad is empty");
    // One set serves both lists, so a soldier in the squad and again in storage is found as surely
    // as one twice in the same list. The squad is walked first: index 7 in both gives one fault,
    // which names the storage. Entries with `Explan` set or without `DB` are passed over.
    std::set<int> held;
    for (const auto* list : {&player.Soldier, &player.SoldierTeam})
        for (const auto& soldier : *list)
            if (!soldier->Explan && soldier->DB && !held.insert(soldier->DB->Index).second)
                faults.push_back(fmt::format("soldier {} ({}) is held twice, in the {}", soldier->DB->Index,
                                             soldier->DB->Name,
                                             list == &player.Soldier ? "squad" : "storage"));
    return faults;
}

void CopyData(const std::filesystem::path& data, const std::filesystem::path& to) {
    SettleWrites();
    // The copy below fails on a file that already exists, and files that `data` no longer has
    // would otherwise stay behind.
    std::filesystem::remove_all(to);
    std::filesystem::copy(data, to, std::filesystem::copy_options::recursive);
}

HomeMessages LoadHomeMessages() {
    // Filled by position, the question first. Both fields have the same type, so a swap would
    // still compile.
    return {InEveryLanguage(QuitQuestion), InEveryLanguage(ClosingNotice)};
}

// Gives one tree more than there are presses: 20 presses leave 21 dumps, the first from before any
// press.
std::string BackKeyScript(int presses) {
    std::string script = "tree 'UI Root'\n";
    for (int press = 0; press < presses; ++press)
        script += "key back\nwait 0.6\ntree 'UI Root'\n";
    return script;
}

std::vector<std::string> BackKeyFaults(const std::vector<std::string>& answers, const HomeMessages& messages,
                                       bool quit) {
    const std::vector<Dump> dumps = SplitDumps(answers);
    if (quit) {
        // The last dump shows the screen on which the press that closed the game was made, so it
        // alone decides.
        if (!dumps.empty() && dumps.back().Says(messages.closing))
            return {};
        return {"the back key closed the game from: " + (dumps.empty() ? "nothing" : dumps.back().Outline())};
    }

    const auto asks = [&messages](const Dump& dump) { return dump.Says(messages.quitQuestion); };
    const auto asked = std::ranges::find_if(dumps, asks);
    if (asked == dumps.end())
        return {
            // The first dump comes before any press and is taken off the count. `std::ssize` is
            // signed, so with no dumps at all this is -1, which is raised to 0, and not a huge
            // number.
            fmt::format("{} presses of the back key did not reach the question whether to quit; the top "
                        "of the screen was: {}",
                        std::max<std::ptrdiff_t>(0, std::ssize(dumps) - 1),
                        dumps.empty() ? "not shown" : dumps.back().Outline())};

    // What opens after the question lies above it, and closes first.
    const auto closed = std::find_if_not(asked, dumps.end(), asks);
    // From `asked` up to `closed` the question is on screen without a gap, and `asked` itself
    // shows it, so the dump before `closed` always exists. If dump 1 asks, dump 2 asks with a
    // notice above it and dump 3 no longer asks, dumps 2 and 3 are judged.
    std::vector<std::string> faults;
    if (!std::prev(closed)->OnMainScreen())
        faults.push_back("the question whether to quit came away from the main screen: " +
                         std::prev(closed)->Outline());
    // At the end there is no dump to look into, so this test must come first. Dumps after `closed`
    // are not judged, since further presses may bring the question up again.
    if (closed == dumps.end())
        faults.emplace_back("the back key did not close the question whether to quit");
    else if (!closed->OnMainScreen())
        faults.push_back("the back key closed the question whether to quit away from the main screen: " +
                         closed->Outline());
    return faults;
}

} // namespace ruvenhall
