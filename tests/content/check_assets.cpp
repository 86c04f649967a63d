/*
 * Looks up the pictures, templates and model parts that the tables and the code name, and reports
 * those that are missing or do not fit. CheckAssets walks the tables and builds a copy of each
 * effect and unit template through Inspect; a unit's copy goes on to CheckModel, which hands the
 * Attack and Skill states to CheckBlow. CheckNamedSprites works apart from the tables and searches
 * text files for sprite names with ForEachMatch.
 */
#include "content_check.h"

#include "constants/constant.h"
#include "engine/animation.h"
#include "engine/puppet.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "runtime/resources_mgr.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

namespace ruvenhall {
namespace {

constexpr int Battlefields = 8;
constexpr int LastCountryFlag = 192;
constexpr int NeutralFlag = 255;

void ExpectPicture(const Row& row, const std::string& name) {
    row.Expect(Resources::FindPicture(name) != nullptr, "there is no picture {}", name);
}

template <class Record>
void CheckIcons(Faults& faults, std::string_view table) {
    for (const Record& record : DBMgr::GetAll<Record>())
        ExpectPicture(Row(faults, table, record.Index), fmt::format("icon/{}", record.Icon));
}

/// Builds the template and shows the copy to `inspect`.
void Inspect(const Row& row, const std::string& path, const std::function<void(Object&)>& inspect = {}) {
    row.Try(path + " is broken", [&] {
        const Template* source = Resources::LoadTemplate(path);
        if (!row.Expect(source != nullptr, "there is no template {}", path))
            return;
        Object& copy = source->Instantiate();
        // The callback is optional, and calling an empty std::function would throw.
        if (inspect)
            inspect(copy);
        copy.Destroy();
    });
}

void ExpectParts(const Row& row, const Object& model, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names)
        row.Expect(model.TryFind(name) != nullptr, "the model has no {}", name);
}

// Different names add up to one number: with both names in the set, two OnHit and one OnArrow make
// 3.
int CountEvents(const Clip& state, const std::set<std::string_view>& names) {
    const auto named = [&](const Clip::Event& event) { return names.contains(event.name); };
    return static_cast<int>(std::ranges::count_if(state.events, named));
}

/// The events that make a blow land and end, and the effects that they carry.
void CheckBlow(const Row& row, const Object& model, const Clip& state, int hits) {
    // For a state called Attack the names are OnAttack and OnAttackEnd.
    const std::string start = "On" + state.name;
    const std::string end = start + "End";
    const int landings = CountEvents(state, {"OnHit", "OnHitShadow", "OnEtc", "OnArrow", "OnProjection"});
    row.Expect(landings == hits, "{} lands {} times, not {}", state.name, landings, hits);
    // empty() is asked first because back() on an empty list is undefined. The closing event has
    // to be the last in the list, not merely present.
    row.Expect(!state.events.empty() && state.events.back().name == end, "{} does not close with {}",
               state.name, end);
    if (CountEvents(state, {"OnProjection"}) > 0)
        ExpectParts(row, model, {"dummy_proj"});

    for (const Clip::Event& event : state.events) {
        // The value of the closing event is not looked up; that of each other event, the starting
        // one included, must be the key of an effect row.
        const DBEffect* effect = event.name == end ? nullptr : row.Refers<DBEffect>("effect", event.value);
        // Nothing else removes the effect that starts a blow from the unit.
        if (effect && event.name == start)
            Inspect(row, "Effect/Prefab/" + effect->Name, [&](const Object& copy) {
                row.Expect(copy.TryGet<Lifetime>() != nullptr, "the effect {} never ends", effect->Name);
            });
    }
}

// A unit of type None needs the portal parts and is done there, without a puppet or states. The
// others need a puppet with five states; a missing state is reported and the loop goes on, so one
// run lists each that is absent.
void CheckModel(const Row& row, const DBSoldier& soldier, const Object& model) {
    ExpectParts(row, model, {"dummy_hit", "dummy_hp", "dummy_shadow"});
    if (soldier.Type == ObjectType::None)
        return ExpectParts(row, model, {"cfx-portal_open", "cfx-portal_close"});

    ExpectParts(row, model, {"dummy_e1"});
    const Puppet* puppet = model.InChildren<Puppet>();
    if (!row.Expect(puppet != nullptr, "the model has no puppet"))
        return;
    for (const std::string_view name : {"Idle", "Walk", "Attack", "Skill", "Die"}) {
        const Clip* state = puppet->Model().states.Find(name);
        if (!row.Expect(state != nullptr, "the model has no state {}", name))
            continue;
        // An attack has to land once and a skill SkillHitCnt times: with SkillHitCnt 3, two OnHit
        // and one OnEtc pass, while a fourth landing is a fault.
        if (name == "Attack" || name == "Skill")
            CheckBlow(row, model, *state, name == "Skill" ? soldier.SkillHitCnt : 1);
        if (name == "Die")
            row.Expect(CountEvents(*state, {"OnDie"}) == 1, "Die does not raise OnDie");
    }
}

/// The pictures that the code asks for by name or number.
std::vector<std::string> FixedPictures() {
    using namespace Constant;
    std::vector<std::string> names{GoldSpriteName,
                                   HonorSpriteName,
                                   CaratSpriteName,
                                   SoulSpriteName,
                                   SoldierSpriteName,
                                   EquipSpriteName,
                                   EquipSpriteName_Info,
                                   SoldierAttackSpriteName,
                                   SoldierHealSpriteName,
                                   SoldierDefenceSpriteName,
                                   SoldierAllSpriteName,
                                   SoldierAttackSpriteName_small,
                                   SoldierHealSpriteName_small,
                                   SoldierDefenceSpriteName_small,
                                   SoldierAllSpriteName_small,
                                   SpriteBrownName,
                                   SpriteGreenName,
                                   SpriteRedName,
                                   FingerUp,
                                   FingerDown,
                                   "Common_Star6",
                                   "Common_Star6_acc",
                                   "nemo",
                                   "FX_Select_B"};
    // Both ends are included: 0 to 7 with BattleMap0{} gives BattleMap00 to BattleMap07.
    // fmt::runtime is needed because the pattern is a parameter, and fmt checks ordinary format
    // strings at compile time.
    const auto add = [&](std::string_view pattern, int first, int last) {
        for (int number = first; number <= last; ++number)
            names.push_back(fmt::format(fmt::runtime(pattern), number));
    };
    // The first entry spells out std::pair to set the element type, which lets the others be bare
    // braces. The icons after IconBGNum run up to one for each grade.
    for (const auto& [first, last] : {std::pair{26, 26},
                                      {IconBGNum + 1, IconBGNum + MaxRank},
                                      {105, 105},
                                      {420, 426},
                                      {430, 432},
                                      {435, 437}})
        add("icon/{}", first, last);
    add("BattleMap0{}", 0, Battlefields - 1);
    add("BattleMap0{}_back", 0, Battlefields - 1);
    add("BattleBox_0{}", 1, 2);
    add("Common_Star6_{}", 1, 5);
    add("icon_card_{}", 1, 3);
    for (const char* option :
         {"option_brn_icon_sound_{}", "option_brn_icon_sound_bgm_{}", "option_brn_icon_push_{}"})
        add(option, 1, 2);
    add("flag/{}", 1, LastCountryFlag);
    add("flag/{}", NeutralFlag, NeutralFlag);
    return names;
}

} // namespace

// Searches the folders and their subfolders line by line, so a match cannot span two lines, and
// calls found for each match, also when a line has several. The match points into the line being
// read, so a callback that wants to keep the text must copy it. A folder that does not exist makes
// the directory iterator throw.
void ForEachMatch(const std::vector<std::string>& folders, const std::regex& pattern,
                  const std::function<void(const std::string& place, const std::smatch& match)>& found) {
    for (const std::string& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::ifstream file(entry.path());
            int number = 0;
            // The loop condition turns away a directory before anything is read from it.
            for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
                const std::string place = fmt::format("{} line {}", entry.path().string(), ++number);
                for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end;
                     ++match)
                    found(place, *match);
            }
        }
    }
}

// In a scene, sprite="{icon=nemo}" yields nemo, while sprite="{icon}" has no default and does not
// match. The raw string needs its re delimiter because the pattern itself contains a closing
// bracket followed by a quote.
Faults CheckNamedSprites(const std::vector<std::string>& folders) {
    // A scene's sprite attribute, with or without a default for a parameter, and a sprite that code sets by
    // name.
    const std::regex named(R"re(\bsprite="(?:\{\w+=)?([^"{}=]+)\}?"|SetSprite\("([^"]+)"\))re");
    Faults faults;
    ForEachMatch(folders, named, [&](const std::string& place, const std::smatch& match) {
        // The first group belongs to the scene attribute and the second to SetSprite. One match
        // fills just one of them, and matched tells which.
        const std::string name = match[1].matched ? match[1].str() : match[2].str();
        if (!Resources::FindPicture(name))
            faults.push_back(fmt::format("{}: there is no sprite {}", place, name));
    });
    return faults;
}

Faults CheckAssets() {
    Faults faults;
    CheckIcons<DBQuest>(faults, "Quest");
    CheckIcons<DBItem>(faults, "Item");
    CheckIcons<DBSkill>(faults, "Skill");
    CheckIcons<DBAchievement>(faults, "Achievement");
    CheckIcons<DBDungeon>(faults, "Dungeon");
    // Box 3 needs both box_3 and box_3_open.
    for (const DBBox& box : DBMgr::GetAll<DBBox>())
        for (const char* look : {"", "_open"})
            ExpectPicture(Row(faults, "Box", box.Index), fmt::format("box_{}{}", box.Index, look));
    for (const DBEffect& effect : DBMgr::GetAll<DBEffect>())
        Inspect(Row(faults, "Effect", effect.Index), "Effect/Prefab/" + effect.Name);
    for (const DBSoldier& soldier : DBMgr::GetAll<DBSoldier>()) {
        const Row row(faults, "Soldier", soldier.Index);
        // A unit of type None needs no icon, but its model is still inspected.
        if (soldier.Type != ObjectType::None)
            ExpectPicture(row, fmt::format("icon/{}", soldier.Icon));
        Inspect(row, "Prefab/Object/" + soldier.ModelName,
                [&](const Object& model) { CheckModel(row, soldier, model); });
    }

    for (const std::string& name : FixedPictures())
        if (!Resources::FindPicture(name))
            faults.push_back("art: there is no picture " + name);
    // Loading is enough here; no copy is built, unlike for the effects and units above.
    for (const std::string_view path : ResourcesMgr::EagerPaths)
        if (!Resources::LoadTemplate(path))
            faults.push_back(fmt::format("scenes: there is no template {}", path));
    return faults;
}

} // namespace ruvenhall
