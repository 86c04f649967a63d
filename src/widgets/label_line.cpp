/*
 * Works out where the texts of several labels go so that they read as one centred line. OnCreate
 * gathers the labels and gives each a link back to the line, through which a label asks PlaceOf
 * for its place. The line is laid out again only when the shown labels, their texts or their
 * styles have changed. The results are mutable because this happens in const calls.
 */
#include "widgets/label_line.h"

#include "engine/object.h"
#include "engine/settings.h"
#include "widgets/label.h"

#include <algorithm>

namespace ruvenhall {

void LabelLine::Configure(const Settings& settings) {
    width = settings.Number("width");
    smallest = settings.Number("smallest", smallest);
}

void LabelLine::OnCreate() {
    Owner().Visit([this](Object& object) {
        if (Label* label = object.TryGet<Label>()) {
            label->line = *this;
            m_labels.emplace_back(*label);
        }
    });
}

float LabelLine::WidthOf(const std::string& text, const TextStyle& style) const {
    const auto known = std::ranges::find_if(
        m_widths, [&](const Measured& measured) { return measured.text == text && measured.style == style; });
    if (known != m_widths.end())
        return known->width;
    // The oldest measurement makes room, even if it was used a moment ago.
    if (m_widths.size() == KeptWidths)
        m_widths.erase(m_widths.begin());
    return m_widths.emplace_back(text, style, Typesetter::Measure(text, style).size.x).width;
}

LabelLine::Place LabelLine::PlaceOf(const Label& label) const {
    std::vector<const Label*> shown;
    for (const Handle<Label>& member : m_labels)
        if (member && member->Owner().ActiveInHierarchy() && !member->text.empty())
            shown.push_back(member.Get());
    const auto unchanged = [](const Label* member, const Measured& laidOut) {
        return member->text == laidOut.text && member->OwnStyle() == laidOut.style;
    };
    // The pointers in m_placed are only compared, never followed, so they may outlive their
    // labels.
    if (shown != m_placed || !std::ranges::equal(shown, m_laidOut, unchanged))
        LayOut(std::move(shown));

    const auto found = std::ranges::find(m_placed, &label);
    return found == m_placed.end() ? Place{0, 0}
                                   : m_places[static_cast<std::size_t>(found - m_placed.begin())];
}

void LabelLine::LayOut(std::vector<const Label*> shown) const {
    m_laidOut.clear();
    float natural = 0;
    for (const Label* member : shown) {
        const TextStyle own = member->OwnStyle();
        natural += m_laidOut.emplace_back(member->text, own, WidthOf(member->text, own)).width;
    }
    const float space = shown.empty() ? 0 : WidthOf(" ", m_laidOut.front().style);
    // The maximum keeps the unsigned count from wrapping round when no label is shown.
    natural += space * static_cast<float>(std::max<std::size_t>(shown.size(), 1) - 1);
    // With a width of 200, a line of 250 is scaled by 0.8, but one of 400 stops at the default
    // 0.75 and stays 300 wide.
    const float scale = width > 0 && natural > width ? std::max(smallest, width / natural) : 1;

    m_places.clear();
    // Unscaled texts of 60 and 30 with a space of 10 start at -50 and get their middles at -20 and
    // 35.
    float left = -natural * scale / 2;
    for (const Measured& each : m_laidOut) {
        m_places.push_back({left + each.width * scale / 2, each.width * scale});
        left += (each.width + space) * scale;
    }
    m_placed = std::move(shown);
}

} // namespace ruvenhall
