/*
 * Draws a picture in a box: plain, sliced so that its borders keep their size, or only partly
 * filled. Draw chooses the way: it sends a partial radial fill to DrawRadial, and for the rest it
 * cuts the box down to the filled part before it draws the picture plainly or through DrawSliced.
 * Texture chooses its picture by a number within a sheet, and Button adds a collider that shows
 * presses. Both let Sprite read its settings before their own.
 */
#include "widgets/sprite.h"

#include "engine/canvas.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/resources.h"
#include "engine/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace ruvenhall {

namespace {

/// The share of a box, from (0, 0) to (1, 1), that a straight fill leaves.
Rect FilledPart(Sprite::Fill fill, float amount) {
    switch (fill) {
    case Sprite::Fill::Left:
        return {{0, 0}, {amount, 1}};
    // A fill is named after the side that it keeps: Right at 0.25 leaves x from 0.75 to 1.
    case Sprite::Fill::Right:
        return {{1 - amount, 0}, {1, 1}};
    case Sprite::Fill::Bottom:
        return {{0, 0}, {1, amount}};
    case Sprite::Fill::Top:
        return {{0, 1 - amount}, {1, 1}};
    default:
        return {{0, 0}, {1, 1}};
    }
}

/// The four cuts across one axis of a sliced sprite, in its box and in its picture.
struct Cuts {
    Cuts(float from, float to, float lowBorder, float highBorder, float pictureLength) {
        // A box that is smaller than the two borders squeezes them.
        const float squeeze = std::min(1.0f, (to - from) / std::max(lowBorder + highBorder, 1.0f));
        // Two borders of 20 in a length of 30 become 15 each, and the middle part gets no length.
        // The cuts in the picture stay where they are, so the whole border is still drawn, only
        // smaller.
        box = {from, from + lowBorder * squeeze, to - highBorder * squeeze, to};
        picture = {0, lowBorder / pictureLength, 1 - highBorder / pictureLength, 1};
    }

    std::array<float, 4> box, picture;
};

} // namespace

void Sprite::Configure(const Settings& settings) {
    Drawable::Configure(settings);
    // This must be known before SetSprite runs, which otherwise gives the box the picture's size.
    m_sized = settings.Has("size") || settings.Has("margin");
    const std::string_view name = settings.Text("sprite");
    // Checked here so that a wrong name is reported through the settings and not by the exception
    // in SetSprite.
    if (!name.empty() && !Resources::FindPicture(name))
        settings.Fail(fmt::format("there is no sprite \"{}\"", name));
    SetSprite(name);
    fill = settings.Choice<Fill>("fill", {"left", "right", "bottom", "top", "radial", "radialBack"});
    fillAmount = settings.Number("amount", 1);
    additive = settings.Flag("additive");
}

void Sprite::SetSprite(std::string_view name) {
    if (name == m_name)
        return;
    const Picture* picture = Resources::FindPicture(name);
    if (!picture && !name.empty())
        throw std::runtime_error(
            fmt::format("\"{}\" asks for the sprite \"{}\", which no atlas has", Owner().name, name));
    // Nothing is changed until the name has been found, so a call that throws leaves the old
    // picture in place.
    m_name = name;
    m_picture = picture;
    if (picture && !m_sized)
        size = picture->size;
}

void Sprite::Draw(Canvas& canvas, const Placement& placement) const {
    if (!m_picture || fillAmount <= 0)
        return;
    const Placement own = placement.Colored(color);
    // A full radial fill goes on below, where FilledPart gives it the whole box.
    if (fillAmount < 1 && (fill == Fill::Radial || fill == Fill::RadialBack))
        return DrawRadial(canvas, own);

    const Rect box = Box();
    const Rect part = FilledPart(fill, std::min(fillAmount, 1.0f));
    const Rect shown{box.min + size * part.min, box.min + size * part.max};
    if (m_picture->border == std::array<float, 4>{})
        canvas.DrawPicture(*m_picture, own, shown, additive, part);
    else
        DrawSliced(canvas, own, shown);
}

// The slices are fitted to the shown part and not to the whole box, so a half-filled bar is a
// shorter bar that still has the borders of both ends.
void Sprite::DrawSliced(Canvas& canvas, const Placement& placement, const Rect& shown) const {
    const auto [left, top, right, bottom] = m_picture->border;
    const Cuts across(shown.min.x, shown.max.x, left, right, m_picture->size.x);
    // Heights count from the bottom, so the bottom border is the low one here.
    const Cuts up(shown.min.y, shown.max.y, bottom, top, m_picture->size.y);
    // Every slice comes from the size that suits the corners, or the seams would show.
    const auto& image = canvas.LevelFor(*m_picture, placement, m_picture->size.x);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice{{across.box[column], up.box[row]}, {across.box[column + 1], up.box[row + 1]}};
            const Rect uv{m_picture->OnPage({across.picture[column], up.picture[row]}),
                          m_picture->OnPage({across.picture[column + 1], up.picture[row + 1]})};
            // A border of 0 or a squeezed middle leaves slices without area.
            if (!slice.Empty())
                canvas.DrawQuad(image, placement, Canvas::CornersOf(slice), Canvas::CornersOf(uv), additive);
        }
}

void Sprite::DrawRadial(Canvas& canvas, const Placement& placement) const {
    const float side = fill == Fill::Radial ? 1 : -1;
    // Gives the point on the edge of a unit square that lies so many degrees from the top,
    // clockwise for Radial and the other way for RadialBack. Dividing by the larger component
    // stretches the direction to the edge: 45 degrees clockwise gives the corner (1, 1).
    const auto rim = [side](float degrees) {
        const Vec2 direction = Direction(90 - side * degrees);
        return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    // One quad a quarter: the centre, the middle of an edge, the corner, and the middle of the next edge.
    const float sweep = fillAmount * 360;
    for (int quarter = 0; quarter * 90.0f < sweep; ++quarter) {
        const float start = quarter * 90.0f;
        // Points past the end of the sweep are drawn back to it. An amount of 0.3 sweeps 108
        // degrees, so the second quad has its last two points both at 108 and is in effect a
        // triangle.
        Canvas::Corners corners{Vec2(0.5f), rim(start), rim(std::min(start + 45, sweep)),
                                rim(std::min(start + 90, sweep))};
        Canvas::Corners uv;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // The place in the picture is taken first, while the corner is still a share of the
            // box.
            uv[i] = m_picture->OnPage(corners[i]);
            corners[i] = Box().min + size * corners[i];
        }
        canvas.DrawQuad(canvas.LevelFor(*m_picture, placement, size.x), placement, corners, uv, additive);
    }
}

void Texture::Configure(const Settings& settings) {
    Sprite::Configure(settings);
    m_sheet = settings.Text("sheet", m_sheet);
    const int number = settings.Int("number");
    // The number 0 stands for no picture, so it is not looked up.
    if (number != 0 && !HasNumber(number))
        settings.Fail(fmt::format("there is no sprite \"{}\"", NameOf(number)));
    SetNumber(number);
}

std::string Texture::NameOf(int number) const {
    return m_sheet + '/' + std::to_string(number);
}

bool Texture::HasNumber(int number) const {
    return Resources::FindPicture(NameOf(number)) != nullptr;
}

void Texture::SetNumber(int number) {
    if (number == m_number)
        return;
    SetSprite(number == 0 ? "" : NameOf(number));
    // Stored only after SetSprite has returned, so a number without a picture, which makes it
    // throw, is not remembered.
    m_number = number;
}

void Button::Configure(const Settings& settings) {
    Sprite::Configure(settings);
    Collider& collider = Owner().Add<Collider>();
    collider.showsPress = true;
    collider.dims = settings.Flag("dims", true);
}

} // namespace ruvenhall
