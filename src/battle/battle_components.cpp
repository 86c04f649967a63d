/*
 * Enters the components of units, effects and battle feedback in the registry by name. `Game` runs
 * this before it opens the first scene.
 */
#include "battle/battle_components.h"

#include "battle/ani_event.h"
#include "battle/effect_components.h"
#include "battle/feedback/damage_ui_component.h"
#include "battle/feedback/floating_labels.h"
#include "battle/feedback/gold_move.h"
#include "battle/feedback/hud_feedback.h"
#include "engine/template.h"

namespace ruvenhall {

// Each string equals its class's name here, but nothing ties the two: renaming a class leaves the
// string as it was. A new battle component needs its own line here to be registered with the
// others.
void RegisterBattleComponents() {
    RegisterComponent<AniEvent>("AniEvent");
    RegisterComponent<EffectDelete>("EffectDelete");
    RegisterComponent<EffectShoot>("EffectShoot");
    RegisterComponent<ParticleTime>("ParticleTime");
    RegisterComponent<DamageUIComponent>("DamageUIComponent");
    RegisterComponent<GoldDropComponent>("GoldDropComponent");
    RegisterComponent<GoodsPlusComponent>("GoodsPlusComponent");
    RegisterComponent<LabelAlphaComponent>("LabelAlphaComponent");
    RegisterComponent<GoldMove>("GoldMove");
    RegisterComponent<BoxDropComponent>("BoxDropComponent");
    RegisterComponent<NewUIComponent>("NewUIComponent");
    RegisterComponent<GoodsGetMessage>("GoodsGetMessage");
}

} // namespace ruvenhall
