#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class BigInteger;
class GUITestScrollView;
class Label;

/// What the two lists of achievements have in common: the carat balance, the opening and the closing.
class AchievementScreen : public UIBase {
public:
    void SetActive(bool isActive);
    void RefreshGoods(const BigInteger& carat);
    /// Rebuilds the list from the player's records. Does nothing before `Initialize`.
    virtual void ScrollSetting() = 0;
    void OnClickSprite(Object& obj) override;

protected:
    void BindList(std::string_view panelName, std::string_view listName);

    Handle<GUITestScrollView> m_ScrollView;

private:
    Handle<Label> m_PlayerCaratLabel;
};

} // namespace ruvenhall
