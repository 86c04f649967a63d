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

    Handle<Label> m_ShopItemLabel_Carat;
    Handle<Label> m_ShopItemSubLabel_Carat;
    Handle<Texture> m_IconSprite_Carat;
    Handle<Collider> m_ButtonCollider_Carat;
    Handle<Label> m_ButtonLabel_Carat;
    Handle<Object> m_Cover_Carat;
    Handle<Object> m_Free_Carat;
    Handle<Object> m_AdMark_Carat;
    Handle<Label> m_FreeTime_Carat;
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

    Handle<Texture> m_IconSprite_Package;
    Handle<Label> m_IconLabel_Package;
    Handle<Sprite> m_DisCountSprite_Package;
    Handle<Label> m_DisCountLabel_Package;
    Tickets m_CardObj_Package;
    Tickets m_ItemObj_Package;
    Handle<Label> m_ButtonLabel_Package;
    Handle<Object> m_ButtonLine_Package;
    Handle<Object> m_Cover_Package;
    Handle<TweenAlpha> m_LimitLabel_Package_TA;
    Handle<TweenAlpha> m_AdFreeLabel_Package_TA;
};

/// A shop row as a draw, for a ticket while the player holds one and else for carat.
class GachaLayout {
public:
    explicit GachaLayout(const Object& root);

    void Show(const ShopCellData& entry);

private:
    Handle<Label> m_ShopItemLabel_Gacha;
    Handle<Label> m_GradeLabel_Gacha;
    Handle<Label> m_RewardLabel_Gacha;
    Handle<Texture> m_IconSprite_Gacha;
    Handle<Label> m_IconLabel_Gacha;
    Handle<Collider> m_ButtonCollider_Gacha;
    Handle<Object> m_ButtonCoverSprite_Gacha;
    Handle<Label> m_ButtonLabel_Gacha;
    Handle<Object> m_ButtonIconSprite_Gacha;
    Handle<Object> m_ButtonDrwaLabel_Gacha;
};

} // namespace ruvenhall
