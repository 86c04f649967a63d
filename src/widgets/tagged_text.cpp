/*
 * Splits tagged text into plain characters and colour spans with a stack: a colour tag pushes,
 * "[-]" pops but never the base, and any other bracket stays as text.
 */
#include "engine/settings.h"
#include "widgets/typesetter.h"

namespace ruvenhall {

TaggedText TaggedText::Parse(std::string_view text, Color base) {
    TaggedText tagged{{}, {{0, base}}};
    std::vector<Color> colors{base};
    while (!text.empty()) {
        const std::size_t close = text.front() == '[' ? text.find(']') : std::string_view::npos;
        const std::string_view tag = close == std::string_view::npos ? "" : text.substr(1, close - 1);
        if (const std::optional<Color> color = ParseColor(tag)) {
            colors.push_back(*color);
        } else if (tag == "-") {
            if (colors.size() > 1)
                colors.pop_back();
        } else {
            tagged.plain += text.front();
            text.remove_prefix(1);
            continue;
        }
        // A tag where the last span starts replaces that span, so starts rise strictly from 0, as
        // the layout's search by position needs.
        if (tagged.spans.back().start == tagged.plain.size())
            tagged.spans.pop_back();
        tagged.spans.push_back({tagged.plain.size(), colors.back()});
        text.remove_prefix(close + 1);
    }
    return tagged;
}

} // namespace ruvenhall
