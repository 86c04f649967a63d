#pragma once

#include "engine/object.h"
#include "widgets/panel.h"

namespace ruvenhall {

/// A clipping panel whose children scroll up and down: by dragging, with inertia, and by the wheel.
/// They are moved into the object Content(), whose origin starts on the panel's own.
class ScrollView : public Panel {
public:
    Object& Content() const { return *m_content; }
    /// How far the content has moved up, from 0 to MaxOffset().
    float Offset() const { return m_offset; }
    float MaxOffset() const;
    /// Jumps there and stops.
    void ScrollTo(float offset);
    void SetContentHeight(float height);

    /// Whether the player can scroll it.
    bool scrollable = true;

protected:
    void Configure(const Settings& settings) override;
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    virtual void OnScrolled() {}

private:
    void Drag(float distance);
    void MoveTo(float offset);
    float Overshoot() const;

    Handle<Object> m_content;
    float m_contentHeight = 0;
    float m_offset = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    bool m_held = false;
    bool m_heightChanged = false;
};

} // namespace ruvenhall
