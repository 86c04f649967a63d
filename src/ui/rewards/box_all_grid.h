#pragma once

#include "engine/handle.h"

#include <array>
#include <span>

namespace ruvenhall {

class Object;
class Sprite;
class Texture;
struct DBItem;

/// The items of many boxes, revealed one after the other in rows of five.
class BoxAllGrid {
public:
    /// The seconds between two reveals.
    static constexpr float m_boxall_delay = 0.15f;

    void Bind(Object& stage);
    /// Lays out the first thirty of the items and starts their reveals.
    void Show(std::span<const int> items);
    /// Also drops the reveals that are still to come.
    void Hide();

    /// Fills one slot and schedules its reveal; a position outside the grid is ignored.
    void SetBoxAllData(int position, const DBItem& item);

private:
    static constexpr int Rows = 6;
    static constexpr int Columns = 5;
    static constexpr int Slots = Rows * Columns;

    struct RewardBoxAllObj {
        /// The frame, with the icon and the stars under it.
        Handle<Texture> ItemBG;
        Handle<Texture> ItemIcon;
        Handle<Sprite> Star_sprite;
        Handle<Object> FXObj;
        Handle<Object> FX2Obj;
        Handle<Sprite> Fx2_fx1_sprite;
        Handle<Sprite> Fx2_fx2_sprite;
    };

    void FitFrame(int rows);

    Handle<Object> m_BoxAllObj;
    Handle<Sprite> m_frame;
    std::array<Handle<Object>, Rows> m_lines;
    std::array<RewardBoxAllObj, Slots> m_slots;
};

} // namespace ruvenhall
