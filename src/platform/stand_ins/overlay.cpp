/*
 * Shows templates above the game and keeps track of those that are cards. `OnCreate` builds the
 * root that later screens hang under and installs the filter through which the back key reaches
 * the latest open card. A card ends in one of two ways, by a button with its own action or by the
 * back key with `dismissed`, and both go through `Close`.
 */
#include "platform/stand_ins/overlay.h"

#include "engine/collider.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "platform/stand_ins/stand_in.h"

#include <fmt/core.h>

#include <stdexcept>

namespace ruvenhall {

namespace {

Object& Build(std::string_view name, Object& parent) {
    const std::string path = fmt::format("Platform/{}", name);
    const Template* screen = Resources::LoadTemplate(path);
    if (!screen)
        throw std::runtime_error(
            fmt::format("{}: there is no such template", Resources::FileOf(path, ".xml")));
    Object& object = screen->Instantiate(&parent);
    object.name = screen->Root().Text("name");
    return object;
}

/// The action is a copy, since it may open the next card.
void Close(Object& card, std::function<void()> action) { // NOLINT(performance-unnecessary-value-param)
    card.Destroy();
    if (action)
        action();
}

} // namespace

Overlay& Overlay::Get() {
    return TheStandIn<Overlay>("Overlay");
}

void Overlay::OnCreate() {
    m_root = Build("Overlay", Owner()).Find("Overlay Root");
    // The filter holds a handle, not a bare pointer, as it may outlast the overlay. With no card
    // open it returns false, and the key is not held back.
    Input::SetKeyFilter(
        [self = Handle(*this)](Key key) { return key == Key::Back && self && self->CloseLatestCard(); });
}

Object& Overlay::Show(std::string_view name) {
    return Build(name, *m_root);
}

Object& Overlay::OpenCard(std::string_view name, const std::vector<Choice>& choices,
                          std::function<void()> dismissed) {
    Object& card = Show(name);
    for (const Choice& choice : choices)
        OnClick(card.Find(choice.button), [&card, action = choice.action](Object&) { Close(card, action); });
    // A button destroys its card without touching this list, so the dead entries are swept out
    // here.
    std::erase_if(m_cards, [](const Card& earlier) { return !earlier.object; });
    m_cards.push_back({card, std::move(dismissed)});
    return card;
}

bool Overlay::CloseLatestCard() {
    for (auto card = m_cards.rbegin(); card != m_cards.rend(); ++card)
        if (card->object) {
            // The action may open a card and so change `m_cards`, which makes the iterator
            // invalid; nothing may use it after this call.
            Close(*card->object, card->dismissed);
            return true;
        }
    return false;
}

} // namespace ruvenhall
