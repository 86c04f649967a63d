#include "baker/steps.h"

#include "baker/art/art.h"
#include "baker/art/flags.h"
#include "baker/scenes.h"
#include "baker/sound/sound.h"
#include "baker/tables.h"
#include "baker/texts.h"

namespace ruvenhall::baker {

Plan PlanEverything(const fs::path& content) {
    // A new kind of content is one more function here; scenes.cpp is the smallest example. Jobs start in this
    // order, so the slow ones come first.
    Plan plan{.content = content};
    PlanSound(plan);
    PlanFlags(plan);
    PlanArt(plan);
    PlanScenes(plan);
    PlanTexts(plan);
    PlanTables(plan);
    return plan;
}

} // namespace ruvenhall::baker
