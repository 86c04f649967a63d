#pragma once

#include "foundation/big_integer.h"
#include "foundation/date_time.h"
#include "foundation/enums.h"
#include "widgets/row_data.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

struct IDB;
struct DBAchievement;
struct DBBox;
struct DBDungeon;
struct DBItem;
struct DBQuest;
struct DBSkill;

/// The player shares each record with the list rows and the battle units that show it. `m_Index` belongs to
/// the list control, which renumbers it: a record's identity is `DB->Index`.
///
/// In the player's lists only a placeholder (`Explan`) can be without its design record.
template <typename Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

/// Whether this very record, not merely one of its kind, is in the list.
template <typename Record>
bool Contains(const RecordList<Record>& list, const std::shared_ptr<Record>& record) {
    return std::find(list.begin(), list.end(), record) != list.end();
}

/// The player's progress on one quest. Prices and yields follow the bonuses owned at the moment of the call.
struct QuestCellData : RowData {
    QuestCellData() = default;
    explicit QuestCellData(const DBQuest* db) : DB(db) {}

    /// The gold factor of a level-up's price; at least 1.
    BigInteger CalcUpgradeGold() const;
    /// The gold that one finished pass pays.
    BigInteger CalcGetGold() const;
    /// The gold price of opening the quest; at least 1.
    BigInteger CalcOpenGold() const;
    /// The seconds of one pass; at least 1.
    int CalcEndTime() const;
    /// Starts a pass at the present game time.
    void StartRun();

    const DBQuest* DB = nullptr;
    /// The game clock's ticks at which the running pass ends; 0 while none runs.
    std::int64_t EndTimeTick = 0;
    /// 1 once the quest is opened.
    std::uint8_t Use = 0;
    /// 1 when a tap started the running pass. Not saved.
    std::uint8_t Click = 0;
    /// 1 when the quest runs by itself.
    std::uint8_t Auto = 0;
    int UpgradeLevel = 0;
};

/// One owned kind of item, with its spare copies.
struct ItemCellData : RowData {
    ItemCellData() = default;
    /// A first copy, at level 1.
    explicit ItemCellData(const DBItem* db);

    /// The honor for selling one copy. The last copy also pays for its levels.
    int CellPrice() const;
    int HonorLevelUpPrice() const;
    /// The spare copies that the next level uses up.
    int NeedLevelUpItemCount() const;
    /// The price of one copy in the collection.
    int BuySoulStonePrice() const;
    int CaratLevelUpPrice() const;
    float EnchantCaratPercent() const;
    float EnchantHonorPercent() const;

    const DBItem* const DB = nullptr;
    /// The item's effect, looked up once since every quest row reads it in every frame. Null when unknown.
    const DBSkill* const skill = nullptr;
    int Level = 0;
    /// The copies held beyond the record itself.
    int Count = 0;
    bool Explan = false;
};

/// The player's level in one attribute.
struct AttributeCellData : RowData {
    AttributeCellData() = default;
    explicit AttributeCellData(const DBSkill* db, int level = 0) : DB(db), Level(level) {}

    /// What the attribute is worth at its level.
    float Value() const;
    /// The price of the next level, in the currency `DB->Goods`.
    int UpgradePrice() const;

    const DBSkill* DB = nullptr;
    int Level = 0;
};

/// One box that waits to be opened.
struct BoxCellData : RowData {
    BoxCellData() = default;
    explicit BoxCellData(const DBBox* db) : DB(db) {}

    const DBBox* DB = nullptr;
    /// When the box becomes ready, on the game clock.
    DateTime EndTime;
    /// The box is ready to open.
    bool Success = false;
    /// The box's timer was started.
    bool Open = false;
    bool Explan = false;
};

/// The player's progress on one normal or daily achievement.
struct AchievementCellData : RowData {
    AchievementCellData() = default;
    explicit AchievementCellData(const DBAchievement* db) : DB(db) {}

    const DBAchievement* DB = nullptr;
    int Condition = 0;
    /// The goal was reached.
    bool Success = false;
    /// The carat was claimed.
    bool Reward = false;
};

struct DungeonCellData : RowData {
    DungeonCellData() = default;
    explicit DungeonCellData(const DBDungeon* db) : DB(db) {}

    const DBDungeon* DB = nullptr;
};

/// One row of the collection.
struct CollectionCellData : RowData {
    CollectionCellData() = default;
    explicit CollectionCellData(std::vector<const IDB*> db) : DB(std::move(db)) {}

    /// `Soldier` when `DB` holds `DBSoldier` records, `Item` when it holds `DBItem` records.
    ContentsIndex Type = ContentsIndex::None;
    std::vector<const IDB*> DB;
};

/// One entry of the shop's catalogue.
struct ShopCellData : RowData {
    ShopCellData(int num, std::string name, std::string info, int spritenum, ShopTabType type, bool isfree,
                 GoodsType buygood, int buygoodsvalue);

    /// The shop number, 6 to 23, which decides what buying the entry does.
    int Num;
    std::string Name;
    std::string Info;
    int SpriteNum;
    ShopTabType Type;
    bool IsFree;
    GoodsType BuyGoods;
    /// The carat that a pack or package grants, or the carat price of a draw.
    int BuyGoodsValue;
};

/// The shop numbers of the completed purchases, oldest first.
struct MyPayList {
    /// Reads the text that `ToJson` writes; throws on any other.
    static MyPayList FromJson(std::string_view json);
    /// The form that is saved and sent to the ranking server: {"Paylist":[6,13]}.
    std::string ToJson() const;

    std::vector<int> Paylist;
};

} // namespace ruvenhall
