#include "engine/engine.h"
#include "engine/puppet.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <benchmark/benchmark.h>

namespace ruvenhall {
namespace {

/// An undrawn frame with 20 puppets that attack without pause and 3,000 widgets that have nothing to do. The
/// argument adds as many more puppets under a hidden parent, which should cost nothing.
void IdleFrame(benchmark::State& state) {
    Engine engine({.contentFolder = Resources::InstalledFolder()});
    Settings model = Settings::Load("Prefab/Object/knight4")->children.at(1);
    model.children.resize(1);
    const Template figure(model);
    Object& hidden = Object::Create("Hidden");
    hidden.SetActive(false);
    for (int i = 0; i < state.range(0); ++i)
        figure.Instantiate(&hidden).Get<Puppet>().Play("Walk");
    for (int i = 0; i < 20; ++i) {
        auto& puppet = figure.Instantiate().Get<Puppet>();
        puppet.onEvent = [&puppet](std::string_view name, int) {
            if (name == "OnAttackEnd")
                puppet.Play("Attack");
        };
        puppet.Play("Attack");
    }
    for (int i = 0; i < 1500; ++i)
        Object::Create("Label", &Object::Create("Sprite").Add<Sprite>().Owner()).Add<Label>();

    for ([[maybe_unused]] auto frame : state)
        engine.Step(1.0f / 60);
}
BENCHMARK(IdleFrame)->Arg(0)->Arg(1000);

} // namespace
} // namespace ruvenhall
