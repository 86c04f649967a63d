/*
 * Builds a radio entry for each object under the panel whose name carries the Lang_ prefix, and
 * lets one of them be selected. A tap runs from the entry's OnClickSprite through Notify to
 * ChangeLanguage, which uncovers the match and covers the rest. StartLanguage holds the language
 * at opening and LastLanguage the selected one, and the OK button compares them to decide between
 * closing and asking to quit.
 */
#include "ui/rewards/ui_language.h"

#include "engine/collider.h"
#include "foundation/db_mgr.h"
#include "player/player_mgr.h"
#include "ui/common/ui_one_popup.h"
#include "ui/main/ui_mgr.h"

namespace ruvenhall {

UILanguage::LangGroup::LangGroup(Language language, Object& sprite, Object& coverobj)
    : language(language), m_RadioSprite(sprite), m_coverobj(coverobj) {
    OnClick(*m_RadioSprite, [this](Object& obj) { OnClickSprite(obj); });
}

void UILanguage::LangGroup::Initialize(std::function<void(Language)> action) {
    m_Action = std::move(action);
}

void UILanguage::LangGroup::OnClickSprite(const Object& obj) const {
    if (obj.name == "Radio Sprite")
        Notify();
}

void UILanguage::LangGroup::Notify() const {
    if (m_Action)
        m_Action(language);
}

void UILanguage::LangGroup::Select() {
    m_coverobj->SetActive(false);
}

void UILanguage::LangGroup::Clear() {
    m_coverobj->SetActive(true);
}

bool UILanguage::Initialize() {
    m_Group.clear();
    Bind("Language Panel");
    MainPanel->Owner().Visit([this](Object& entry) {
        if (!entry.name.starts_with(Compare))
            return;
        // For Lang_3 the part after the prefix is 3, which becomes the enum's value. A name
        // without a number there makes stoi throw.
        const auto language = static_cast<Language>(std::stoi(entry.name.substr(Compare.size())));
        const std::vector<Object*> parts = entry.Children();
        // The entry's tap handler holds its address. The list builds it in place and never moves
        // it, which a growing vector would do.
        m_Group.emplace_back(language, *parts.at(1), *parts.at(2)).Initialize([this](Language lang) {
            ChangeLanguage(lang);
        });
    });
    Wire({"OK_Sprite", "Black BG"});
    return true;
}

bool UILanguage::SetActive(bool isActive) {
    if (!isActive) {
        Dismiss();
        return true;
    }
    // Both start out equal, so OK without a new choice just closes the panel.
    StartLanguage = LastLanguage = PlayerMgr::Instance().m_Language;
    ChangeLanguage(StartLanguage);
    Open();
    return true;
}

void UILanguage::ChangeLanguage(Language lang) {
    for (LangGroup& entry : m_Group) {
        if (entry.language == lang) {
            entry.Select();
            // Set only on a match, so a language without an entry leaves the earlier choice
            // standing.
            LastLanguage = lang;
        } else {
            entry.Clear();
        }
    }
}

void UILanguage::OnClickSprite(Object& obj) {
    if (obj.name != "OK_Sprite")
        return;
    if (LastLanguage == StartLanguage) {
        SetActive(false);
        return;
    }
    // The choice is parked before the popup opens, and m_Language is not touched here.
    PlayerMgr::Instance().Temp_Change_Language = LastLanguage;
    UIMgr::Instance().OnePopup->SetActive(true, DBMgr::GetText("1000000966"), "",
                                          UiYesNoPopupType::ApplicationQuit);
}

} // namespace ruvenhall
