#pragma once

#include "engine/object.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// Where the stand-ins show their screens, the templates of content/scenes/Platform: above all of the game,
/// in every scene, under a camera of its own.
class Overlay : public Component {
public:
    /// A button of a card, and what follows when it has closed the card.
    struct Choice {
        std::string_view button;
        std::function<void()> action;
    };

    static Overlay& Get();

    /// Builds a template; destroying the object takes it away again.
    Object& Show(std::string_view name);
    /// Shows a template that stays until one of its buttons is pressed. The back key closes the latest card,
    /// runs its `dismissed`, and does not reach the game.
    Object& OpenCard(std::string_view name, const std::vector<Choice>& choices,
                     std::function<void()> dismissed);

private:
    struct Card {
        Handle<Object> object;
        std::function<void()> dismissed;
    };

    void OnCreate() override;
    bool CloseLatestCard();

    Handle<Object> m_root;
    std::vector<Card> m_cards;
};

} // namespace ruvenhall
