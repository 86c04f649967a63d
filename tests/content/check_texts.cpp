#include "content_check.h"

#include "widgets/typesetter.h"

#include <map>
#include <regex>
#include <sstream>

namespace ruvenhall {
namespace {

constexpr std::int64_t DungeonNames = 1'000'000'203;

using TextId = std::int64_t;

/// Common characters that only one of the two Chinese scripts writes, each beside its counterpart.
constexpr std::string_view TraditionalOnly =
    "個們這來時會說為與實點開關門問間學國過還發對變無錢寶裝戰擊領獎勵級強敵傷從雙進選擇讀儲頁"
    "買賣費廣號幣鑽靈傭隊務轉龍劍錄獲數經驗際讓歡邊";
constexpr std::string_view SimplifiedOnly =
    "个们这来时会说为与实点开关门问间学国过还发对变无钱宝装战击领奖励级强敌伤从双进选择读储页"
    "买卖费广号币钻灵佣队务转龙剑录获数经验际让欢边";

/// The characters of the other script, for the two Chinese columns: mainland devices get "ZH_T", which holds
/// Simplified Chinese, and Taiwanese ones "ZH_S", which holds Traditional.
std::string_view ForeignScript(std::string_view language) {
    return language == "ZH_T" ? TraditionalOnly : language == "ZH_S" ? SimplifiedOnly : std::string_view();
}

/// The baked table, cut into cells: the language names, and every id's texts in their order.
struct Table {
    std::vector<std::string> languages;
    std::map<TextId, std::vector<std::string>> texts;
};

std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        cells.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return cells;
        start = comma + 1;
    }
}

Table Read(std::string_view csv) {
    Table table;
    std::istringstream lines{std::string(csv)};
    std::string line;
    std::getline(lines, line);
    table.languages = Split(line);
    table.languages.erase(table.languages.begin());
    while (std::getline(lines, line)) {
        std::vector<std::string> cells = Split(line);
        const TextId id = std::stoll(cells.front());
        cells.erase(cells.begin());
        cells.resize(table.languages.size());
        table.texts[id] = std::move(cells);
    }
    return table;
}

/// The placeholders and colour tags, sorted: a translation may move them, but must keep every one.
std::multiset<std::string> Marks(const std::string& text) {
    static const std::regex mark(R"(\{0\}|\[(?:[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8}|-)\])");
    std::multiset<std::string> marks;
    for (std::sregex_iterator found(text.begin(), text.end(), mark), end; found != end; ++found)
        marks.insert(found->str());
    return marks;
}

std::string Listed(const std::multiset<std::string>& marks) {
    std::string list;
    for (const std::string& mark : marks)
        list += (list.empty() ? "" : " ") + mark;
    return list.empty() ? "none" : list;
}

/// The ids that records, code and scenes name. Code that counts ids up from a first one writes that one as
/// a number; every id that follows it without a gap counts as named too.
std::set<TextId> NamedIds(const Table& table) {
    std::set<TextId> named;
    const auto record = [&](ContentsIndex kind, int key) { named.insert(static_cast<TextId>(kind) + key); };
    for (const DBQuest& quest : DBMgr::GetAll<DBQuest>())
        record(ContentsIndex::Quest, quest.Index);
    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>())
        record(ContentsIndex::Soldier, soldier.Index);
    for (const DBItem& item : DBMgr::GetAll<DBItem>())
        record(ContentsIndex::Item, item.Index);
    for (const DBSkill& skill : DBMgr::GetAll<DBSkill>())
        record(ContentsIndex::Skill, skill.Index);
    for (const DBAchievement& goal : DBMgr::GetAll<DBAchievement>()) {
        record(ContentsIndex::Achievement, goal.Index);
        record(ContentsIndex::AchievementExplain, goal.Index);
    }
    for (const DBBox& box : DBMgr::GetAll<DBBox>())
        record(ContentsIndex::Box, box.Index);
    for (const DBDungeon& dungeon : DBMgr::GetAll<DBDungeon>())
        named.insert(DungeonNames + dungeon.Index);

    const std::regex quoted(R"re("(\d{6}|\d{10})")re");
    const std::regex counted(R"((?:^|[^"\w'])(\d{1,3}(?:'\d{3}){2,3})(?=[^"\w']|$))");
    const std::vector<std::string> folders{RUVENHALL_SOURCE_DIR "/src",
                                           RUVENHALL_SOURCE_DIR "/content/scenes"};
    ForEachMatch(folders, quoted,
                 [&](const std::string&, const std::smatch& id) { named.insert(std::stoll(id.str(1))); });
    std::set<TextId> firsts;
    ForEachMatch(folders, counted, [&](const std::string&, const std::smatch& id) {
        std::string digits = id.str(1);
        std::erase(digits, '\'');
        firsts.insert(std::stoll(digits));
    });
    for (TextId first : firsts)
        for (TextId id = first; table.texts.contains(id); ++id)
            named.insert(id);
    return named;
}

/// Every character that the language's texts use, once, with the first text that uses it.
void CheckGlyphs(Faults& faults, const std::string& language,
                 const std::map<std::string, TextId>& characters) {
    std::string all;
    for (const auto& [character, id] : characters)
        all += character;
    const TextStyle style{.readsTags = false, .language = language};
    if (Typesetter::Measure(all, style).missingGlyphs == 0)
        return;
    for (const auto& [character, id] : characters)
        if (Typesetter::Measure(character, style).missingGlyphs > 0)
            faults.push_back(fmt::format("{}.txt {}: no installed font has the character \"{}\"", language,
                                         id, character));
}

/// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

} // namespace

Faults CheckTexts(std::string_view csv) {
    Faults faults;
    const Table table = Read(csv);
    const std::set<TextId> named = NamedIds(table);
    for (std::size_t column = 0; column < table.languages.size(); ++column) {
        const std::string& language = table.languages[column];
        std::map<std::string, TextId> characters;
        for (const auto& [id, texts] : table.texts) {
            const std::string& text = texts[column];
            if (text.empty()) {
                faults.push_back(fmt::format("{}.txt: there is no text {}", language, id));
                continue;
            }
            if (const auto marks = Marks(text), english = Marks(texts.front()); marks != english)
                faults.push_back(fmt::format("{}.txt {}: the text has {} where English has {}", language, id,
                                             Listed(marks), Listed(english)));
            const std::string_view foreign = ForeignScript(language);
            for (const std::string& character : Characters(text)) {
                characters.emplace(character, id);
                if (character.size() > 1 && foreign.find(character) != std::string_view::npos)
                    faults.push_back(fmt::format("{}.txt {}: \"{}\" belongs to the other Chinese script",
                                                 language, id, character));
            }
        }
        CheckGlyphs(faults, language, characters);
    }
    for (const auto& [id, texts] : table.texts)
        if (!named.contains(id))
            faults.push_back(fmt::format("{}.txt {}: nothing shows this text", table.languages.front(), id));
    return faults;
}

} // namespace ruvenhall
