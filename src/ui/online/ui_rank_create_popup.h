#pragma once

#include "ui/common/ui_base.h"

namespace ruvenhall {

class Collider;
class TextInput;
class Texture;

/// Where the player chooses a nickname. It stays open until the server has accepted one.
class UIRankCreatePopup : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;
    /// Shows the player's flag again.
    void ChangeFlag() const;

    /// Whether the typed name has at most ten admitted letters and digits, and no space.
    bool CheckNickName() const;
    /// Whether the typed name is free of the words of one list.
    bool CheckNickName_Filter_KO() const;
    bool CheckNickName_Filter_US() const;
    bool CheckNickName_Filter_JA() const;

private:
    void OnChangeInput();
    void Create() const;

    Handle<Object> m_CreateCover_Sprite;
    Handle<Collider> m_Create_Collider;
    Handle<Texture> m_FlagTexture;
    Handle<TextInput> m_nickname_input;
    Handle<Object> m_nickname_default;
    /// The name as typed so far.
    std::string fileName;
};

} // namespace ruvenhall
