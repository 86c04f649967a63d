#pragma once

#include "foundation/big_integer.h"
#include "foundation/component_singleton.h"
#include "foundation/enums.h"
#include "foundation/multicast.h"
#include "player/records.h"

#include <memory>

namespace ruvenhall {

class Sprite;
struct SoldierCellData;

/// The endless run of battles: builds each one, starts it, and moves the stage on by its outcome.
class StageMgr : public ComponentSingleTon<StageMgr> {
public:
    /// Where the two squads come on, from the player's base at 0. The enemy's base stands at `EnemyStartX`.
    static constexpr float PlayerStartX = 50;
    static constexpr float EnemyStartX = 970;

    /// Finds the battlefield and starts the first battle; call it once, after the other managers'.
    void Initialize();

    /// Builds the battle of a stage, with its units hidden.
    void SetStage(int nowstage);
    /// Starts the battle that has been built.
    void StageStart();
    /// A base has fallen: opens the dungeon's result, or starts the fade to the next stage. Only the first
    /// fall of a battle counts.
    void EndBattle(WinType outcome);
    /// Stops the battle and forgets its outcome, which must not move the stage of another run.
    void AbandonBattle();
    /// Moves the stage by `WinLoseType` and builds its battle, which then waits for `StageStart`.
    void NextStage();
    void OnFade(ObjectFade fade, Object* obj);
    /// Builds and starts a dungeon battle in place of the running one.
    bool TypeDungeonSetting(std::shared_ptr<DungeonCellData> celldata);

    void SetMapSprite(MapType type, int stage);
    void SetMapSprite(int num);
    /// Scrolls the far scenery for a camera at `posx`.
    void MoveMapSprite(float posx);
    void Reset() { MoveMapSprite(0); }

    // The units: spawning.cpp

    /// Replaces all units by the player's squad, these enemies in random order, and two bases of that level.
    bool SetWorldObjects(const RecordList<SoldierCellData>& enemySoldier, int nowstage, bool pvp);
    /// Adds a unit to its team. It takes `manageindex`, which moves on by one.
    void InstantiateObject(const std::shared_ptr<SoldierCellData>& o, int& manageindex, bool pvp);
    /// Hangs a shadow and a hit-point bar on a model. An enemy's bar empties the other way.
    static void SetEtc(Object& obj, ObjectTeam team);

    // The bonus box: bonus_box.cpp

    /// Rolls whether the box turns up. One that is still there stays.
    void SetBonusBox();
    /// Opens the tapped box, which pays carat or gold.
    void WorldBoxReward();

    StageState State = StageState::None;
    /// The outcome that `NextStage` will act on.
    WinType WinLoseType = WinType::None;
    /// Raised by the main screen when its fade has gone dark (`FadeInEnd`) and clear again (`FadeOutEnd`).
    Multicast<ObjectFade, Object*> UpdateFade;
    /// What each coin of a slain enemy pays. A dungeon keeps that of the last stage.
    BigInteger NowStageEnemyGold;
    std::shared_ptr<DungeonCellData> NowDungeonInfo;

private:
    void ClearField();
    void ShowMap(const std::string& name);

    Handle<Object> m_World;
    /// Its height is the ground line.
    Handle<Object> m_StartDummy;
    Handle<Object> m_EndDummy;
    Handle<Sprite> m_MapFrontSprite;
    Handle<Sprite> m_MapBackSprite;
    Handle<Sprite> m_worldBox;
};

} // namespace ruvenhall
