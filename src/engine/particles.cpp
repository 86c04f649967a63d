/*
 * Draws particle effects without storing any particles. Play fixes a start time and a seed; Draw
 * then works out from the clock which particle numbers are alive, and DrawParticle rebuilds each
 * one from its number and age. Drawing twice at one time therefore gives the same picture, and no
 * per-frame update is needed. The recipe holds the ranges that the particles draw from.
 */
#include "engine/particles.h"

#include "engine/canvas.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/world.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvenhall {

/// Each pair is a range that every particle draws its own value from. docs/scenes.md explains the fields.
struct Particles::Recipe {
    static Recipe Read(const Settings& settings) {
        const Picture* picture = Resources::FindPicture(settings.Required("sprite"));
        if (!picture)
            settings.Fail(fmt::format("there is no sprite \"{}\"", settings.Text("sprite")));
        // The width defaults to the picture's own, and the end colour to the start colour, so that
        // without "endColor" the colour stays constant.
        return {.picture = picture,
                .count = settings.Int("count"),
                .rate = settings.Number("rate"),
                .duration = settings.Number("duration", std::numeric_limits<float>::infinity()),
                .delay = settings.Number("delay"),
                .life = settings.Pair("life", {1, 1}),
                .area = settings.Pair("area"),
                .radius = settings.Pair("radius"),
                .direction = settings.Pair("direction", {0, 360}),
                .speed = settings.Pair("speed"),
                .gravity = settings.Pair("gravity"),
                .drag = settings.Number("drag"),
                .width = settings.Pair("width", Vec2(picture->size.x)),
                .grow = settings.Number("grow", 1),
                .turn = settings.Pair("turn"),
                .spin = settings.Pair("spin"),
                .fade = settings.Pair("fade", {0, 0.5f}),
                .endColor = settings.Colour("endColor", settings.Colour("color")),
                .aligned = settings.Flag("aligned"),
                .additive = settings.Flag("additive"),
                .warm = settings.Flag("warm")};
    }

    const Picture* picture;
    int count;
    float rate, duration, delay;
    Vec2 life, area, radius, direction, speed, gravity;
    float drag;
    Vec2 width;
    float grow;
    Vec2 turn, spin, fade;
    Color endColor;
    bool aligned, additive, warm;
};

void Particles::Configure(const Settings& settings) {
    Drawable::Configure(settings);
    m_recipe = settings.Shared<Recipe>();
    maxParticles = settings.Int("max", maxParticles);
    SetStepping(false);
}

void Particles::Play() {
    // A warm effect starts one longest life early, so its stream is already full when first seen.
    // With life.y = 3 and no delay, playing at 10 sets the start to 7.
    m_startTime = Time::Elapsed() + m_recipe->delay - (m_recipe->warm ? m_recipe->life.y : 0);
    m_seed = World::Current().decorations.NextBits();
}

void Particles::Draw(Canvas& canvas, const Placement& placement) const {
    const Recipe& recipe = *m_recipe;
    const double time = Time::Elapsed() - m_startTime;
    if (time < 0)
        return;

    // The opening burst uses the numbers -1, -2 and so on, apart from the stream's, which count
    // from 0. All of it is as old as the effect.
    if (time < recipe.life.y)
        for (int number = 0; number < std::min(recipe.count, maxParticles); ++number)
            DrawParticle(canvas, placement, -1 - number, static_cast<float>(time));
    if (recipe.rate <= 0)
        return;
    // Stream particle n is born at n / rate. At rate 10, time 2.55 and longest life 1, the numbers
    // run from 15 to 25; a limit of 5 keeps 21 to 25. After the duration newest stands still, and
    // the loop empties once oldestAlive passes it.
    const auto newest = static_cast<std::int64_t>(std::min<double>(time, recipe.duration) * recipe.rate);
    const auto oldestAlive = static_cast<std::int64_t>(std::max(0.0, time - recipe.life.y) * recipe.rate);
    for (std::int64_t number = std::max(oldestAlive, newest + 1 - maxParticles); number <= newest; ++number)
        DrawParticle(canvas, placement, number,
                     static_cast<float>(time - static_cast<double>(number) / recipe.rate));
}

void Particles::DrawParticle(Canvas& canvas, const Placement& placement, std::int64_t number,
                             float age) const {
    const Recipe& recipe = *m_recipe;
    // Negative numbers wrap around as unsigned, which is well defined. The extra generator keeps
    // neighbouring particles from starting on neighbouring seeds.
    RandomSource random(RandomSource(m_seed + static_cast<std::uint64_t>(number)).NextBits());
    const auto draw = [&random](Vec2 range) { return random.Range(range.x, range.y); };

    // The order of the draws decides what each particle looks like, so moving or adding one
    // changes the later values. Leaving early is harmless, as the generator belongs to this
    // particle alone.
    const float share = age / draw(recipe.life);
    if (share >= 1)
        return;
    const Vec2 heading = Direction(draw(recipe.direction));
    const Vec2 scatter{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    const Vec2 start = recipe.area * scatter + heading * draw(recipe.radius);
    const Vec2 velocity = heading * draw(recipe.speed);
    const float slowed = std::exp(-recipe.drag * age);
    // The distance factor under drag, the integral of the slowing speed: drag 2 at age 1 gives
    // about 0.43 instead of 1. Without drag the formula would divide by zero.
    const float travelled = recipe.drag > 0 ? (1 - slowed) / recipe.drag : age;
    float angle = draw(recipe.turn);
    // A statement of its own, so that turn is drawn before spin.
    angle += draw(recipe.spin) * age;
    // Adds the direction of the present motion, with drag and gravity included.
    if (recipe.aligned)
        angle += AngleOf(velocity * slowed + recipe.gravity * age);

    const auto mix = [share](float from, float to) { return from + (to - from) * share; };
    const Color& end = recipe.endColor;
    Placement own = placement.Colored({mix(color.r, end.r), mix(color.g, end.g), mix(color.b, end.b)});
    // Particles are placed relative to the object, so those already in flight move with it.
    own.transform =
        own.transform * Affine::Of(start + velocity * travelled + recipe.gravity * (age * age / 2), angle);
    if (share < recipe.fade.x)
        own.tint.a *= share / recipe.fade.x;
    // Fades are shares of the life: with fade.y = 0.5, a share of 0.75 halves the alpha. As share
    // is below 1 here, a fade.y of 0 skips the division.
    if (1 - share < recipe.fade.y)
        own.tint.a *= (1 - share) / recipe.fade.y;

    // Scales by width and keeps the proportions: a 40 by 20 picture with width 10 and grow 3 is 20
    // by 10 at half its life.
    const Vec2 half =
        recipe.picture->size * (draw(recipe.width) * mix(1, recipe.grow) / recipe.picture->size.x / 2);
    canvas.DrawPicture(*recipe.picture, own, {-half, half}, recipe.additive);
}

} // namespace ruvenhall
