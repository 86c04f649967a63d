#include "widgets/scroll_view.h"

#include "engine/collider.h"
#include "engine/device.h"
#include "engine/settings.h"

#include <algorithm>
#include <cmath>

namespace ruvenhall {

namespace {

/// Per second: how fast a flung list slows down, and how fast one pulled past its end springs back.
constexpr float Friction = 3.5f;
constexpr float Spring = 14;
/// Past its end a list follows only this share of the finger's way.
constexpr float Resistance = 0.35f;
constexpr float RestingSpeed = 8;
constexpr float WheelStep = 110;

} // namespace

void ScrollView::Configure(const Settings& settings) {
    clips = true;
    Panel::Configure(settings);
    m_contentHeight = settings.Number("contentHeight");
    SetStepping(false);
}

void ScrollView::OnCreate() {
    const std::vector<Object*> children = Owner().Children();
    m_content = Object::Create("Content", &Owner());
    for (Object* child : children)
        child->SetParent(m_content.Get());

    Collider& collider = Owner().Add<Collider>();
    collider.onCarry = [this](Vec2 delta) { Drag(delta.y); };
    collider.onDragEnd = [this] { m_held = false; };
    collider.onWheel = [this](float notches) {
        if (scrollable)
            ScrollTo(m_offset - notches * WheelStep);
    };
}

void ScrollView::OnDisable() {
    m_held = false;
    m_velocity = 0;
}

float ScrollView::MaxOffset() const {
    return std::max(0.0f, m_contentHeight - size.y);
}

float ScrollView::Overshoot() const {
    return m_offset - std::clamp(m_offset, 0.0f, MaxOffset());
}

void ScrollView::ScrollTo(float offset) {
    m_velocity = 0;
    MoveTo(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::SetContentHeight(float height) {
    // A list is often emptied and filled again within a frame, so it keeps its place until the next one.
    m_heightChanged |= std::exchange(m_contentHeight, height) != height;
    if (m_heightChanged && m_offset != 0)
        SetStepping(true);
}

void ScrollView::MoveTo(float offset) {
    m_offset = offset;
    m_content->position.y = offset;
    OnScrolled();
}

void ScrollView::Drag(float distance) {
    if (!scrollable)
        return;
    m_held = true;
    m_draggedThisFrame += distance;
    MoveTo(m_offset + distance * (Overshoot() == 0 ? 1 : Resistance));
    SetStepping(true);
}

void ScrollView::OnUpdate() {
    const float delta = Time::UnscaledDelta();
    const float dragged = std::exchange(m_draggedThisFrame, 0);
    if (std::exchange(m_heightChanged, false) && !m_held && std::abs(Overshoot()) > size.y / 2)
        ScrollTo(m_offset);
    if (m_held) {
        if (delta > 0)
            m_velocity = std::lerp(m_velocity, dragged / delta, 0.5f);
        return;
    }

    const float overshoot = Overshoot();
    m_velocity *= std::exp(-(overshoot == 0 ? Friction : 2 * Spring) * delta);
    MoveTo(m_offset + m_velocity * delta - overshoot * (1 - std::exp(-Spring * delta)));
    if (std::abs(m_velocity) < RestingSpeed && std::abs(Overshoot()) < 0.5f) {
        ScrollTo(std::round(m_offset));
        SetStepping(false);
    }
}

} // namespace ruvenhall
