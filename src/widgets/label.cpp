#include "widgets/label.h"

#include "engine/object.h"
#include "engine/settings.h"
#include "widgets/text_table.h"

#include <algorithm>
#include <cmath>

namespace ruvenhall {

void Label::Configure(const Settings& settings) {
    color = Color::Rgb(0xFFF4DB);
    style.align = settings.Choice<TextStyle::Align>("align", {"centre", "left", "right"});
    // Unless the scene says otherwise, a label stands on the edge that its text keeps to.
    if (style.align != TextStyle::Align::Centre)
        pivot.x = style.align == TextStyle::Align::Left ? 0 : 1;
    Drawable::Configure(settings);

    // A label that names its language shows its caption in that language, whatever the player reads.
    style.language = settings.Text("language");
    if (!settings.Has("caption"))
        text = settings.Text("text");
    else if (style.language.empty())
        text = TextTable::GetPlain(settings.Text("caption"));
    else
        text = TextTable::GetPlain(settings.Text("caption"), style.language);
    style.font = settings.Number("font", style.font);
    style.wraps = settings.Flag("wrap");
    style.readsTags = settings.Flag("tags", true);
    style.outline = settings.Number("outline", std::max(2.0f, style.font / 8));
    style.outlineColor = settings.Colour("outlineColor", style.outlineColor);
    verticalAlign = settings.Corner("valign").y;
}

std::string Label::PlainText() const {
    return style.readsTags ? TaggedText::Parse(text, color).plain : text;
}

TextStyle Label::OwnStyle() const {
    TextStyle own = style;
    own.box = {0, size.y};
    own.color = {color.r, color.g, color.b, 1};
    if (own.language.empty())
        own.language = TextTable::CurrentLanguage();
    return own;
}

TextStyle Label::CurrentStyle(const std::optional<LabelLine::Place>& place) const {
    TextStyle current = OwnStyle();
    current.box.x = place ? place->width : size.x;
    return current;
}

std::optional<LabelLine::Place> Label::PlaceOnLine() const {
    if (!line)
        return std::nullopt;
    LabelLine::Place place = line->PlaceOf(*this);
    // The line's space differs from the label's by the places of the objects between them.
    for (const Object* at = &Owner(); at && at != &line->Owner(); at = at->Parent())
        place.centre -= at->position.x;
    return place;
}

Vec2 Label::CornerOf(Vec2 textSize, const std::optional<LabelLine::Place>& place) const {
    const Rect box = Box();
    const float across = style.align == TextStyle::Align::Centre ? 0.5f
                         : style.align == TextStyle::Align::Left ? 0.0f
                                                                 : 1.0f;
    Vec2 corner = box.min + (size - textSize) * Vec2(across, verticalAlign);
    if (place)
        corner.x = place->centre - textSize.x / 2;
    return corner;
}

SetText Label::Measure() const {
    return Typesetter::Measure(text, CurrentStyle(PlaceOnLine()));
}

Rect Label::TextBox(const SetText& set) const {
    const Vec2 corner = CornerOf(set.size, PlaceOnLine());
    return {corner, corner + set.size};
}

void Label::Draw(Canvas& canvas, const Placement& placement) const {
    const Rect box = Box();
    const Vec2 reach(size.x > 0 ? style.font : ScreenWidth, size.y > 0 ? style.font : ScreenHeight);
    // A line may place the text away from the label's own box.
    if (text.empty() ||
        (!line &&
         placement.transform.Bounds({box.min - reach, box.max + reach}).Intersection(placement.clip).Empty()))
        return;

    // Text that pops or pulses is scaled as a picture; only one that is much enlarged is painted again.
    const Affine& transform = placement.transform;
    const float zoom = Length(transform.x);
    const float pixelScale = canvas.PixelScale() * (zoom > 1.25f ? 2 : 1);
    const std::optional<LabelLine::Place> place = PlaceOnLine();
    const std::shared_ptr<const SetText> set =
        Typesetter::Set(text, CurrentStyle(place), pixelScale, shownBytes, &canvas);

    const Vec2 corner = CornerOf(set->size, place);
    const Vec2 topLeft{corner.x - set->margin, corner.y + set->size.y + set->margin};
    const Vec2 extent = Vec2(set->image->width, -set->image->height) / pixelScale;

    // Upright text at its own size lies on whole pixels, which keeps it sharp.
    Placement own = placement;
    if (transform.x.y == 0 && std::abs(zoom - 1) < 0.001f) {
        const Vec2 pixel = transform * topLeft * pixelScale;
        own.transform.origin += (Vec2(std::round(pixel.x), std::round(pixel.y)) - pixel) / pixelScale;
    }
    canvas.DrawQuad(set->image, own, Canvas::CornersOf({topLeft, topLeft + extent}),
                    Canvas::CornersOf({{0, 0}, {1, 1}}));
}

} // namespace ruvenhall
