#pragma once

#include "engine/component.h"

#include <functional>

namespace ruvenhall {

/// Reveals the text of its object's label letter by letter.
class Typewriter : public Component {
public:
    /// Hides the label's present text and starts on it.
    void Restart();
    bool IsTyping() const { return m_typing; }

    float lettersPerSecond = 30;
    std::function<void()> onFinished;

protected:
    void Configure(const Settings& settings) override;
    void OnUpdate() override;

private:
    float m_lettersDue = 0;
    bool m_typing = false;
};

} // namespace ruvenhall
