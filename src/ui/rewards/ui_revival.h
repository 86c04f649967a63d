#pragma once

#include "ui/common/ui_base.h"

#include <functional>

namespace ruvenhall {

class Collider;
class Label;
class Sprite;

/// Previews the honor of a revival and plays its start. The revival itself is `PlayerMgr`'s, which closes
/// this screen when it is over.
class UIRevival : public UIBase {
public:
    bool Initialize() override;
    void OnLanguage() override;
    /// Closing it when it is closed does nothing.
    void SetActive(bool isActive);
    /// Whether the squad has come far enough for a revival. When it has not, a toast says from which stage.
    static bool IsWithinReach();
    void OnClickSprite(Object& obj) override;
    /// Plays the effect with both buttons off, and calls `onComplate` three seconds later.
    void RevivalStart(std::function<void()> onComplate);

private:
    void EnableButtons(bool enabled);

    Handle<Sprite> m_RevivalStartCoverSprite;
    Handle<Collider> m_RevivalStartSpriteCollider;
    Handle<Sprite> m_EscSprite;
    Handle<Collider> m_EscSpriteCollider;
    Handle<Label> m_OneLabel;
    Handle<Label> m_TwoLabel;
    Handle<Label> m_RevivalRewardLabel;
    Handle<Object> m_RevivalDummy;
};

} // namespace ruvenhall
