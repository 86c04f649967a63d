#pragma once

#include "ui/common/portrait.h"
#include "ui/common/soldier_model.h"

#include <memory>

namespace ruvenhall {

class Label;

/// Presents a soldier that the player has just gained or raised. It stays off the panel stack.
class UINewSoldierPopup {
public:
    bool Initialize();
    bool IsActive() const;
    /// `todark` blacks out the screens behind it, and `isupgrade` shows the soldier's transcend in its stars.
    /// Closing it this way only hides it.
    void SetActive(bool isActive, bool todark = false, bool isupgrade = false,
                   const std::shared_ptr<SoldierCellData>& cell = nullptr);
    /// What its button and the back key do: hides it, calls `EndCheck` and destroys the figure.
    void Finish();
    /// Lets the screens that wait go on: the detail screen shows its figure again, and a draw's presentation
    /// ends.
    static void EndCheck();
    void DestroySoldier() { m_model.Destroy(); }

private:
    void OnClickSprite();
    void PlayEntrance();

    Handle<Object> m_PopupPanel;
    Handle<Sprite> m_backdrop;
    Handle<Object> m_stage;
    Handle<Label> m_titleLabel;
    Handle<Label> m_nameLabel;
    Handle<Sprite> m_yesButton;
    StarRow m_stars;
    SoldierModel m_model;
};

} // namespace ruvenhall
