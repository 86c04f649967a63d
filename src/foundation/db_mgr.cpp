/*
 * Creates the design tables, has them filled once from a source, and serves the texts that belong
 * to them. Initialize must come before LoadDataBase, since the readers write into the tables that
 * it makes.
 */
#include "foundation/db_mgr.h"

#include "foundation/csv_reader.h"
#include "widgets/text_table.h"

#include <stdexcept>

namespace ruvenhall {

bool DBMgr::Initialize() {
    // Before loading, a repeated call replaces the tables with empty ones.
    if (!IsInitialize)
        m_All.emplace();
    return true;
}

bool DBMgr::LoadDataBase() {
    return LoadDataBase(CsvReader::Read);
}

bool DBMgr::LoadDataBase(const TableSource& source) {
    if (IsInitialize)
        return true;
    // A table without rows is no reason to stop, so the readers' results do not matter here.
    for (const auto reader :
         {&DBMgr::ReadQuest, &DBMgr::ReadSoldier, &DBMgr::ReadStage, &DBMgr::ReadEffect, &DBMgr::ReadGacha,
          &DBMgr::ReadAchievement, &DBMgr::ReadBox, &DBMgr::ReadItem, &DBMgr::ReadSkill, &DBMgr::ReadDungeon,
          &DBMgr::ReadLevel, &DBMgr::ReadLevelItem, &DBMgr::ReadLevelAttribute})
        (this->*reader)(source);
    // Reached only when no reader threw. After an error the tables filled so far keep their rows
    // until Initialize replaces them.
    IsInitialize = true;
    return true;
}

bool DBMgr::LoadLocalizing() {
    IsLocal = true;
    return true;
}

std::string DBMgr::GetText(std::string_view index) {
    Instance().m_locallize_text = index;
    return TextTable::GetPlain(index);
}

std::string DBMgr::GetText(ContentsIndex kind, int key) {
    // The sum is formed in 64 bits, so it cannot overflow an int.
    return GetText(std::to_string(static_cast<std::int64_t>(kind) + key));
}

void DBMgr::ThrowNotInitialized() {
    throw std::logic_error("The design tables were used before DBMgr::Initialize.");
}

} // namespace ruvenhall
