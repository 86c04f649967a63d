#pragma once

#include "engine/handle.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvenhall {

class Collider;
class Label;
class Object;
class Sprite;
class Texture;
class TweenAlpha;
struct ShopCellData;

/// A shop row as a carat pack, the removal of the ads or the daily free carat.
class CaratLayout {
public:
    explicit CaratLayout(const Object& root);

    void Show(const ShopCellData& entry);
    /// Follows the daily free carat's claims and its countdown. Cheap enough for every frame.
    void ReflashTime();

private:
    struct DailyState {
        int claims = 0;
        /// The whole seconds until the next claim; nothing when there is no wait.
        std::optional<std::int64_t> wait;

        bool operator==(const DailyState&) const = default;
    };

    Handle<Label> m_title;
    Handle<Label> m_subtitle;
    Handle<Texture> m_icon;
    Handle<Collider> m_button;
    Handle<Label> m_price;
    Handle<Object> m_cover;
    Handle<Object> m_freeMark;
    Handle<Object> m_adMark;
    Handle<Label> m_countdown;
    std::optional<DailyState> m_shown;
};

/// A shop row as a package of carat and draw tickets.
class PackageLayout {
public:
    explicit PackageLayout(const Object& root);

    void Show(const ShopCellData& entry);

private:
    /// The soldier cards or the item boxes in a package.
    struct Tickets {
        Tickets(const Object& root, const std::string& kind, const std::string& secondPicture);
        void Show(const std::string& sprite, int count, int rank) const;

        Handle<Sprite> picture;
        Handle<Sprite> second;
        Handle<Label> countLabel;
        Handle<Label> gradeLabel;
    };

    Handle<Texture> m_icon;
    Handle<Label> m_amount;
    Handle<Sprite> m_badge;
    Handle<Label> m_badgeLabel;
    Tickets m_cards;
    Tickets m_boxes;
    Handle<Label> m_price;
    Handle<Object> m_priceLine;
    Handle<Object> m_cover;
    Handle<TweenAlpha> m_limitNotice;
    Handle<TweenAlpha> m_adFreeNotice;
};

/// A shop row as a draw, for a ticket while the player holds one and else for carat.
class GachaLayout {
public:
    explicit GachaLayout(const Object& root);

    void Show(const ShopCellData& entry);

private:
    Handle<Label> m_title;
    Handle<Label> m_grades;
    Handle<Label> m_bonus;
    Handle<Texture> m_icon;
    Handle<Label> m_tickets;
    Handle<Collider> m_button;
    Handle<Object> m_cover;
    Handle<Label> m_price;
    Handle<Object> m_priceIcon;
    Handle<Object> m_drawCaption;
};

} // namespace ruvenhall
