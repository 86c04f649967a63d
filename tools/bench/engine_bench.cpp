#include "engine/engine.h"
#include "engine/puppet.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <benchmark/benchmark.h>

namespace ruvenhall {
namespace {

/// An undrawn frame with 20 puppets that attack without pause and 3,000 widgets that have nothing to do.
void IdleFrame(benchmark::State& state) {
    Engine engine({.contentFolder = Resources::InstalledFolder()});
    Settings model = Settings::Load("Prefab/Object/knight4")->children.at(1);
    model.children.resize(1);
    const Template figure(model);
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
BENCHMARK(IdleFrame);

} // namespace
} // namespace ruvenhall
