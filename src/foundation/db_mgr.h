#pragma once

#include "foundation/db_records.h"
#include "foundation/db_table.h"
#include "foundation/singleton.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace ruvenhall {

/// One table for each kind of record. Asking for any other kind does not compile.
struct DBAll {
    std::tuple<DBTable<DBQuest>, DBTable<DBSoldier>, DBTable<DBStage>, DBTable<DBEffect>, DBTable<DBGacha>,
               DBTable<DBAchievement>, DBTable<DBBox>, DBTable<DBItem>, DBTable<DBSkill>, DBTable<DBDungeon>,
               DBTable<DBLevel>, DBTable<DBLevelItem>, DBTable<DBLevelAttribute>, DBTable<DBEtc>>
        Db;
};

/// Owns the design tables and looks up texts. Call `Initialize` and `LoadDataBase` on the instance once;
/// from then on no record moves or changes, and pointers to them may be kept.
class DBMgr : public SingleTon<DBMgr> {
public:
    /// Gives the plain CSV text of a file such as "Quest.csv", or nothing when it cannot be had.
    using TableSource = std::function<std::optional<std::string>(std::string_view file)>;

    /// Makes the empty tables, unless they are loaded already.
    bool Initialize();

    /// Reads the thirteen tables from the enciphered resources, unless they are loaded already. A bad table
    /// throws an error that names the file, the line and the column, and leaves `IsInitialize` unset.
    bool LoadDataBase();
    /// The same from any other source. An empty text gives an empty table.
    bool LoadDataBase(const TableSource& source);

    /// The text table is loaded by the start scene and its language set by the player's state, so these
    /// three have no work of their own.
    bool LoadLocalizing();
    bool ReadLocalizing() { return true; }
    void LanguageSetting(Language) {}

    /// The record with that key, or null.
    template <class T>
    static const T* Get(int index) {
        return GetAll<T>().Find(index);
    }

    /// Throws `std::logic_error` before `Initialize`.
    template <class T>
    static const DBTable<T>& GetAll() {
        return Instance().Table<T>();
    }

    /// Every gacha row in file order, which is the order that a draw walks them in.
    static const DBTable<DBGacha>& GachaList() { return GetAll<DBGacha>(); }

    /// The text of that id in the current language; the id itself when there is no such text.
    static std::string GetText(std::string_view index);
    /// The name or description of a record, such as `GetText(ContentsIndex::Quest, 12)`.
    static std::string GetText(ContentsIndex kind, int key);

    /// Set once every table has been read.
    bool IsInitialize = false;
    bool IsLocal = false;

private:
    template <class T>
    DBTable<T>& Table() {
        if (!m_All) [[unlikely]]
            ThrowNotInitialized();
        return std::get<DBTable<T>>(m_All->Db);
    }

    [[noreturn]] static void ThrowNotInitialized();

    bool ReadQuest(const TableSource& source);
    bool ReadSoldier(const TableSource& source);
    bool ReadStage(const TableSource& source);
    bool ReadEffect(const TableSource& source);
    bool ReadGacha(const TableSource& source);
    bool ReadAchievement(const TableSource& source);
    bool ReadBox(const TableSource& source);
    bool ReadItem(const TableSource& source);
    bool ReadSkill(const TableSource& source);
    bool ReadDungeon(const TableSource& source);
    bool ReadLevel(const TableSource& source);
    bool ReadLevelItem(const TableSource& source);
    bool ReadLevelAttribute(const TableSource& source);

    std::optional<DBAll> m_All;
    /// The last text id asked for.
    std::string m_locallize_text;
};

} // namespace ruvenhall
