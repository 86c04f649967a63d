#include "ui/main/ui_cheat.h"

#include "widgets/label.h"

namespace ruvenhall {

bool UICheat::Initialize() {
    Bind("Cheat Panel");
    m_TitleLabel = Find<Label>("Title Label");
    m_InputSoldierLabel = Find<Label>("Input Soldier Label");
    m_InputItemLabel = Find<Label>("Input Item Label");
    Wire({"Esc Sprite", "Black BG"});
    // Developers know these buttons by their names, which need no translation.
    for (const Object* button : Find("Cheat Grid").Children()) {
        button->Find<Label>("Label").text = button->name;
        Wire({button->name});
    }
    return true;
}

bool UICheat::SetActive(bool isActive) {
    return OpenOrDismiss(isActive);
}

} // namespace ruvenhall
