#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"

#include <memory>
#include <string>

namespace ruvenhall {

class Label;
class Sprite;
struct RowData;

/// The yes-or-no question. Its type decides what Yes does with the record that the question is about.
class UIPopup : public UIBase {
public:
    bool Initialize() override;
    /// Opening it again replaces the question. Closing needs only the first argument.
    bool SetActive(bool isActive, const std::string& message = {}, std::shared_ptr<RowData> obj = nullptr,
                   UiYesNoPopupType type = UiYesNoPopupType::None);
    void OnClickSprite(Object& obj) override;

    /// Whether it is open with the question whether to quit.
    bool CheckExitPopup() const { return Active() && m_PopupType == UiYesNoPopupType::ApplicationQuit; }

private:
    void ShowPrice();
    void Confirm();
    template <class Record>
    std::shared_ptr<Record> Subject() const {
        return std::dynamic_pointer_cast<Record>(m_Obj);
    }

    Handle<Label> m_MessageLabel;
    Handle<Object> m_SellPriceOgj;
    Handle<Label> m_SellPriceLabel;
    Handle<Sprite> m_SellPriceGoodsSprite;
    std::shared_ptr<RowData> m_Obj;
    UiYesNoPopupType m_PopupType = UiYesNoPopupType::None;
};

} // namespace ruvenhall
