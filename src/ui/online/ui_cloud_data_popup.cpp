/*
 * Asks one yes-or-no question in two variants, saving to the cloud or loading from it. SetActive
 * picks the heading and the question by issave and remembers the choice, and the click handler
 * uses it to start the matching flow in OnlineFlows.
 */
#include "ui/online/ui_cloud_data_popup.h"

#include "foundation/db_mgr.h"
#include "foundation/string_tools.h"
#include "ui/online/online_flows.h"
#include "widgets/label.h"

namespace ruvenhall {

bool UICloudDataPopup::Initialize() {
    Bind("CloudPanel");
    m_MessageLabel = Find<Label>("Message Label");
    m_MessageLabel1 = Find<Label>("Message Label1");
    Wire({"Yes Sprite", "No Sprite"});
    return true;
}

bool UICloudDataPopup::SetActive(bool isActive, const std::string& bodytext, bool issave) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    // Kept until the click, since the same "Yes Sprite" serves both variants.
    m_issave = issave;
    m_MessageLabel->text = DBMgr::GetText(issave ? "1000000928" : "1000000957");
    m_MessageLabel1->text = Strings::Trim(bodytext);
    Find("Save Question").SetActive(issave);
    Find("Load Question").SetActive(!issave);
    Open();
    return true;
}

void UICloudDataPopup::OnClickSprite(Object& obj) {
    if (obj.name == "Yes Sprite" && m_issave)
        OnlineFlows::LastSave();
    else if (obj.name == "Yes Sprite")
        OnlineFlows::LastLoad();
    // Runs after either answer, so "No Sprite" does nothing but close the popup.
    SetActive(false);
}

} // namespace ruvenhall
