#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"

#include <functional>
#include <list>
#include <string_view>

namespace ruvenhall {

/// The language picker. A confirmed change closes the game, and shows from its next start.
class UILanguage : public UIBase {
public:
    bool Initialize() override;
    bool SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;
    /// Selects the entry of `lang` alone. Nothing else changes until the choice is confirmed.
    void ChangeLanguage(Language lang);

    /// One radio entry. The entries that are not selected lie under a cover.
    class LangGroup {
    public:
        /// The sprite's taps come to this very object, so it cannot be copied.
        LangGroup(Language language, Object& sprite, Object& coverobj);
        LangGroup(const LangGroup&) = delete;

        void Initialize(std::function<void(Language)> action);
        void OnClickSprite(const Object& obj) const;
        void Notify() const;
        void Select();
        void Clear();

        const Language language;

    private:
        Handle<Object> m_RadioSprite;
        Handle<Object> m_coverobj;
        std::function<void(Language)> m_Action;
    };

private:
    /// An object named with this and the number of a `Language` is that language's entry.
    static constexpr std::string_view Compare = "Lang_";

    std::list<LangGroup> m_Group;
    Language StartLanguage = Language::US;
    Language LastLanguage = Language::US;
};

} // namespace ruvenhall
