/*
 * Ties each developer component to the name that scene files use for it, in one call. That call
 * has to come before a scene using one of these names is loaded.
 */
#include "devtools/devtools.h"

#include "devtools/effect_test_scene.h"
#include "devtools/sample_scene.h"
#include "devtools/samples.h"
#include "engine/template.h"

namespace ruvenhall {

void RegisterDevtools() {
    RegisterComponent<EffectTestScene>("EffectTestScene");
    RegisterComponent<GamesServiceBtn>("GamesServiceBtn");
    RegisterComponent<SampleRow>("SampleRow");
    RegisterComponent<SampleScene>("SampleScene");
    RegisterComponent<StageBase>("StageBase");
    RegisterComponent<StageObject>("StageObject");
    RegisterComponent<TextInputTest>("TextInputTest");
}

} // namespace ruvenhall
