#pragma once

#include "engine/drawable.h"

#include <cstdint>
#include <memory>

namespace ruvenhall {

/// A burst or a stream of small pictures in its object's space. It starts over whenever it is activated.
/// A particle's place follows from its number and the time alone, so particles cost nothing until drawn.
class Particles : public Drawable {
public:
    void Play();
    /// Moves the particles on by `seconds`, beside the passing of scaled time.
    void Simulate(float seconds) { m_startTime -= seconds; }

    void Draw(Canvas& canvas, const Placement& placement) const override;

    /// The most that show at once.
    int maxParticles = 200;

protected:
    void Configure(const Settings& settings) override;
    void OnEnable() override { Play(); }

private:
    struct Recipe;
    void DrawParticle(Canvas& canvas, const Placement& placement, std::int64_t number, float age) const;

    std::shared_ptr<const Recipe> m_recipe;
    double m_startTime = 0;
    std::uint64_t m_seed = 0;
};

} // namespace ruvenhall
