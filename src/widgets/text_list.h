#pragma once

#include "engine/component.h"

#include <deque>
#include <string>

namespace ruvenhall {

/// Shows the latest of a growing list of lines in its object's label.
class TextList : public Component {
public:
    void Add(std::string line);
    void Clear();

    std::size_t maxLines = 10;

protected:
    void Configure(const Settings& settings) override;

private:
    void Refresh();

    std::deque<std::string> m_lines;
};

} // namespace ruvenhall
