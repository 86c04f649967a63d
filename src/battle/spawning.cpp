/*
 * Puts a new battle on the field. `SetWorldObjects` empties the field, then hands one record after
 * another to `InstantiateObject`, which builds the model, places it and files the unit in its
 * side's list in `PlayerMgr`. A single counter runs through these calls, so their order fixes the
 * unit indexes: the player's base, the player's squad, the enemy's base, the enemies.
 */
#include "battle/fsm_object.h"
#include "battle/stage_mgr.h"
#include "battle/unit_model.h"
#include "engine/device.h"
#include "engine/puppet.h"
#include "engine/template.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/player_mgr.h"
#include "runtime/resources_mgr.h"

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr int PlayerBaseKey = 5001;
constexpr int EnemyBaseKey = 5002;
/// How far from the ground line a fighter may walk, and how far behind it the bases stand.
constexpr float LaneHalfWidth = 30;
constexpr float BaseLane = 15;

/// The squad in the order of the soldier list once that has numbered its rows; until then by grade.
RecordList<SoldierCellData> MarchingOrder() {
    RecordList<SoldierCellData> squad = PlayerMgr::Instance().Soldier;
    // Works on a copy, so the player's own list keeps its rows. Nulls go first because the steps
    // below dereference each member.
    std::erase(squad, nullptr);
    // Asked before the next filter, which may drop the very row that holds index 0.
    const bool numbered = std::ranges::any_of(squad, [](const auto& member) { return member->m_Index == 0; });
    std::erase_if(squad, [](const auto& member) { return member->SlotAdd || !member->DB; });
    // Ranks 3, 6, 3 become the keys -3, -6, -3: the 6 leads, and the equal ones keep their list
    // order.
    std::ranges::stable_sort(
        squad, {}, [numbered](const auto& member) { return numbered ? member->m_Index : -member->DB->Rank; });
    return squad;
}

} // namespace

bool StageMgr::SetWorldObjects(const RecordList<SoldierCellData>& enemySoldier, int nowstage, bool pvp) {
    ClearField();
    int manageindex = 1;
    const auto addBase = [&](int key, ObjectTeam team) {
        InstantiateObject(std::make_shared<SoldierCellData>(DBMgr::Get<DBSoldier>(key), nowstage, team),
                          manageindex, pvp);
    };

    addBase(PlayerBaseKey, ObjectTeam::Player);
    for (const auto& member : MarchingOrder())
        InstantiateObject(member, manageindex, pvp);
    addBase(EnemyBaseKey, ObjectTeam::Enemy);
    for (const int place : Util::RandCount(static_cast<int>(enemySoldier.size())))
        if (enemySoldier[place])
            InstantiateObject(enemySoldier[place], manageindex, pvp);
    return true;
}

void StageMgr::InstantiateObject(const std::shared_ptr<SoldierCellData>& o, int& manageindex, bool pvp) {
    const bool enemy = o->Team == ObjectTeam::Enemy;
    const bool fights = o->DB->AttackType != AttackType::None;
    Object& object = InstantiateModel(*o->DB, *m_World);
    auto& unit = object.Add<FSMObject>();
    // The bar is sized by the model's scale at this point, so it must be hung before `ObjectSize`
    // is multiplied in below; it then grows with the unit.
    SetEtc(object, fights ? o->Team : ObjectTeam::Player);
    unit.Initialize(o, fights ? unit.Ani.Get() : nullptr, fights, pvp);
    // Bases show at once, while fighters stay hidden until their start.
    object.SetActive(!fights);
    if (fights && enemy)
        object.Get<Rig>().SetFlipped(true);

    object.SetScale(object.scale.x * static_cast<float>(o->DB->ObjectSize));
    // Comes after the scaling, which shifts the feet against the model's origin.
    StandOn(object, *unit.DummyShadow, *m_StartDummy);
    // The height is the depth too, so that a unit which walks lower on the screen is drawn in front.
    const float y =
        object.position.y + (fights ? Device::Random().Range(-LaneHalfWidth, LaneHalfWidth) : BaseLane);
    const float playerX = fights ? PlayerStartX : 0;
    object.position = {enemy ? EnemyStartX : playerX, y, y};

    object.name += enemy ? "[enemy]" : "[player]";
    // The caller's counter moves only for units really built, so a null enemy leaves no gap.
    unit.Index = manageindex++;
    PlayerMgr& player = PlayerMgr::Instance();
    (enemy ? player.EnemyTeamObject : player.PlayerTeamObject).emplace_back(unit);
}

void StageMgr::SetEtc(Object& obj, ObjectTeam team) {
    AttachShadow(obj);
    obj.Visit([&](Object& anchor) {
        if (anchor.name != "dummy_hp")
            return;
        Object& bar = ResourcesMgr::Instance().GetObject("HP_Bar", ResourcesType::None)->Instantiate(&anchor);
        bar.position = {1, 1, 1};
        bar.rotation.z = team == ObjectTeam::Enemy ? 180 : 0;
        bar.SetScale(1 / obj.scale.x);
    });
}

} // namespace ruvenhall
