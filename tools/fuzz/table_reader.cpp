// Feeds the bytes to the table load: the first byte chooses one of the thirteen tables, the rest is its text,
// enciphered as it lies in the game's files or else plain, as the readers split it. The other tables are
// left empty. A bad table is refused with an error, never more.

#include "fuzz_game.h"

#include "foundation/cryptography.h"
#include "foundation/csv_reader.h"
#include "foundation/db_mgr.h"
#include "foundation/singleton.h"

#include <array>
#include <stdexcept>

using namespace ruvenhall;

namespace {

constexpr std::array<std::string_view, 13> Files{
    "Quest.csv", "Soldier.csv", "Stage.csv",   "Effect.csv", "Gacha.csv",     "Achievement.csv",   "Box.csv",
    "Item.csv",  "Skill.csv",   "Dungeon.csv", "Level.csv",  "LevelItem.csv", "LevelAttribute.csv"};

void Load(std::string_view file, const std::optional<std::string>& text) {
    DiscardSingletons();
    DBMgr::Instance().Initialize();
    try {
        DBMgr::Instance().LoadDataBase(
            [&](std::string_view wanted) { return wanted == file ? text : std::nullopt; });
    } catch (const std::exception&) {
        if (DBMgr::Instance().IsInitialize)
            Fuzz::Fail("a refused load counts as done");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::StartEngine();
    if (size == 0)
        return 0;
    const std::string_view file = Files[data[0] % Files.size()];
    const std::string text(Fuzz::Text(data + 1, size - 1));

    const std::optional<std::string> deciphered = Cryptography::DecryptAES256(text);
    if (deciphered &&
        Cryptography::DecryptAES256(Cryptography::EncryptAES256(*deciphered).value()) != deciphered)
        Fuzz::Fail("a deciphered table does not come back from its cipher");

    Load(file, deciphered ? deciphered : text);
    // Leaves no half-filled tables for whatever runs next.
    DiscardSingletons();
    return 0;
}
