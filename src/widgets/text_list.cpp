/*
 * Keeps the newest lines in a deque and, after each change, joins them with newlines into the
 * label's text.
 */
#include "widgets/text_list.h"

#include "engine/object.h"
#include "engine/settings.h"
#include "widgets/label.h"

namespace ruvenhall {

void TextList::Configure(const Settings& settings) {
    maxLines = static_cast<std::size_t>(settings.Int("lines", 10));
}

void TextList::Add(std::string line) {
    m_lines.push_back(std::move(line));
    while (m_lines.size() > maxLines)
        m_lines.pop_front();
    Refresh();
}

void TextList::Clear() {
    m_lines.clear();
    Refresh();
}

void TextList::Refresh() {
    std::string& text = Owner().Get<Label>().text;
    text.clear();
    // Compares addresses, not contents, so a later line equal to the first still gets its newline.
    for (const std::string& line : m_lines)
        text.append(&line == &m_lines.front() ? "" : "\n").append(line);
}

} // namespace ruvenhall
