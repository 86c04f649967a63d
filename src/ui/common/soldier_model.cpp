/*
 * Keeps at most one live figure under the screen's anchor. `Show` and `Reveal` both build it
 * through `Create`, which removes the old figure first, and then add their own finish.
 */
#include "ui/common/soldier_model.h"

#include "battle/unit_model.h"
#include "engine/console.h"
#include "engine/puppet.h"
#include "engine/template.h"
#include "engine/tween.h"
#include "foundation/db_records.h"
#include "runtime/resources_mgr.h"

namespace ruvenhall {

namespace {

constexpr float DetailZoom = 1.8f;
constexpr float RevealZoom = 2.3f;
constexpr float RevealShadowWidth = 20;
constexpr int ModelLayer = static_cast<int>(Layer::PopupModel);

} // namespace

SoldierModel::SoldierModel(Object& screen) : m_anchor(screen.Find("Dummy_Soldier")) {}

bool SoldierModel::Create(const DBSoldier& kind, float zoom) {
    Destroy();
    const Template* model = ResourcesMgr::Instance().GetObject(kind.ModelName, ResourcesType::Soldier);
    if (!model) {
        Console::Error("There is no model named " + kind.ModelName);
        return false;
    }
    Object& figure = model->Instantiate(m_anchor.Get());
    figure.position = {0, 0, 0};
    // The template's own x scale counts for the whole figure: 1 with an `ObjectSize` of 2 and the
    // detail zoom gives 3.6.
    figure.SetScale(figure.scale.x * static_cast<float>(kind.ObjectSize) * zoom);
    figure.name += "[Status Soldier]";
    figure.layer = ModelLayer;
    m_Soldier = figure;
    return true;
}

bool SoldierModel::Show(const DBSoldier& kind) {
    if (!Create(kind, DetailZoom))
        return false;
    // In the anchor's own space, since a screen that is about to scale in has no size in the world.
    if (const Object* feet = m_Soldier->TryFind("dummy_shadow"))
        m_Soldier->position.y -= feet->position.y * m_Soldier->scale.y;
    return true;
}

bool SoldierModel::Reveal(const DBSoldier& kind) {
    if (!Create(kind, RevealZoom))
        return false;
    AttachShadow(*m_Soldier, RevealShadowWidth);
    return true;
}

void SoldierModel::Destroy() {
    if (m_Soldier)
        m_Soldier->Destroy();
}

// Acts on the anchor, so it works without a figure and still holds after the figure is replaced.
void SoldierModel::SetVisible(bool visible) const {
    m_anchor->SetActive(visible);
}

void SoldierModel::Attack() const {
    Puppet* puppet = m_Soldier ? m_Soldier->InChildren<Puppet>() : nullptr;
    if (!puppet)
        return;
    puppet->Play("Attack");
    // Drops the return to "Idle" left from an earlier attack, which would otherwise cut this one
    // short. The length is read after `Play`, so that it is the attack's.
    Tween::Cancel(*m_Soldier);
    Tween::DelayedCall(*m_Soldier, puppet->StateLength(), [puppet] { puppet->Play("Idle"); });
}

} // namespace ruvenhall
