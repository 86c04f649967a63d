/*
 * Copies a soldier's model into the scene and fits it to the ground, with shadows hung on its
 * named anchors.
 */
#include "battle/unit_model.h"

#include "engine/template.h"
#include "foundation/db_records.h"
#include "runtime/resources_mgr.h"

#include <stdexcept>

namespace ruvenhall {

Object& InstantiateModel(const DBSoldier& soldier, Object& parent) {
    const Template* model = ResourcesMgr::Instance().GetObject(soldier.ModelName, ResourcesType::Soldier);
    // Checked before anything is added to `parent`, so a failure leaves it unchanged.
    if (!model)
        throw std::runtime_error("there is no model \"" + soldier.ModelName + '"');
    Object& object = model->Instantiate(&parent);
    object.position = {0, 0, 0};
    return object;
}

void AttachShadow(Object& model, float width) {
    model.Visit([width](Object& anchor) {
        if (anchor.name != "dummy_shadow")
            return;
        Object& shadow =
            ResourcesMgr::Instance().GetObject("Shadow", ResourcesType::None)->Instantiate(&anchor);
        shadow.position = {1, 1, 1};
        shadow.scale = {width, width / 2, 0};
    });
}

void StandOn(Object& model, const Object& feet, const Object& ground) {
    // With the ground at 10 and the feet at 4 the whole model rises by 6; its sideways place and
    // depth stay.
    model.SetWorldPosition(model.WorldPosition() +
                           Vec3(0, ground.WorldPosition().y - feet.WorldPosition().y, 0));
}

} // namespace ruvenhall
