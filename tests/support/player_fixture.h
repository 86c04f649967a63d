#pragma once

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/player_mgr.h"
#include "support/engine_fixture.h"
#include "widgets/text_table.h"

namespace ruvenhall {

/// A running engine with the game's tables and English texts, and a player who has just installed the game.
/// No port is connected, and the rolls are the same in every run.
class PlayerFixture : public EngineFixture {
protected:
    PlayerFixture() : PlayerFixture(nullptr) {}
    /// Takes the design tables from `tables` instead.
    explicit PlayerFixture(const DBMgr::TableSource& tables) : player(NewPlayer(tables)) {}

    ~PlayerFixture() override {
        // The components still reach the player and the tables while they are destroyed.
        engine.reset();
        DiscardSingletons();
    }

    void FinishTutorial() { player.TutorialAddThrough(TutorialType::Tuto_14); }

    /// The player's record of the attribute of this type.
    std::shared_ptr<AttributeCellData> AttributeOf(SkillType type) const {
        for (const auto& attribute : player.Attribute)
            if (attribute->DB->Type == type)
                return attribute;
        throw std::invalid_argument("The tables have no such attribute");
    }

    PlayerMgr& player;

private:
    static PlayerMgr& NewPlayer(const DBMgr::TableSource& tables) {
        DiscardSingletons();
        Constant::staticRandom.Seed(1);
        Util::staticRandom.Seed(2);
        TextTable::Load();
        DBMgr::Instance().Initialize();
        if (tables)
            DBMgr::Instance().LoadDataBase(tables);
        else
            DBMgr::Instance().LoadDataBase();
        PlayerMgr::Instance().Initialize();
        PlayerMgr::Instance().CreateDefaultData();
        return PlayerMgr::Instance();
    }
};

} // namespace ruvenhall
