#include "widgets/label_line.h"

#include "engine/object.h"
#include "engine/settings.h"
#include "widgets/label.h"

#include <algorithm>
#include <numeric>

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
    if (m_widths.size() == KeptWidths)
        m_widths.erase(m_widths.begin());
    return m_widths.emplace_back(text, style, Typesetter::Measure(text, style).size.x).width;
}

LabelLine::Place LabelLine::PlaceOf(const Label& label) const {
    std::vector<const Label*> shown;
    std::string key;
    for (const Handle<Label>& member : m_labels)
        if (member && member->Owner().ActiveInHierarchy() && !member->text.empty()) {
            shown.push_back(member.Get());
            const TextStyle own = member->OwnStyle();
            key += member->text + '\n' + std::to_string(own.font) + own.language + '\n';
        }

    if (key != m_laidOutFor || shown != m_placed) {
        std::vector<float> widths;
        for (const Label* member : shown)
            widths.push_back(WidthOf(member->text, member->OwnStyle()));
        const float space = shown.empty() ? 0 : WidthOf(" ", shown.front()->OwnStyle());
        const float natural = std::accumulate(widths.begin(), widths.end(), 0.0f) +
                              space * static_cast<float>(std::max<std::size_t>(shown.size(), 1) - 1);
        const float scale = width > 0 && natural > width ? std::max(smallest, width / natural) : 1;

        m_places.clear();
        float left = -natural * scale / 2;
        for (const float each : widths) {
            m_places.push_back({left + each * scale / 2, each * scale});
            left += (each + space) * scale;
        }
        m_placed = std::move(shown);
        m_laidOutFor = std::move(key);
    }

    const auto found = std::ranges::find(m_placed, &label);
    return found == m_placed.end() ? Place{0, 0}
                                   : m_places[static_cast<std::size_t>(found - m_placed.begin())];
}

} // namespace ruvenhall
