#include "ui/main/stage_heading.h"

#include "widgets/label.h"

namespace ruvenhall {

namespace {

// Estimates, since a frame lays out no text.
constexpr float DigitWidth = 16;
constexpr float WordWidth = 96;

} // namespace

void StageHeading::OnCreate() {
    m_word = Owner().Find("Stage Sprite");
    m_count = Owner().Find<Label>("Stage Count Label");
}

void StageHeading::OnUpdate() {
    m_word->position.x = -static_cast<float>(m_count->text.size()) * DigitWidth / 2;
    m_count->Owner().position.x = m_word->ActiveSelf() ? WordWidth / 2 : 0;
}

} // namespace ruvenhall
