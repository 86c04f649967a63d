#pragma once

#include "engine/handle.h"

#include <optional>

namespace ruvenhall {

class Object;
class Sprite;
class Texture;
struct DBItem;
struct DBSoldier;
struct SoldierCellData;

/// Draws on the piece "Shared/StarRow": as many stars as the grade, in the colour of the transcend.
class StarRow {
public:
    StarRow() = default;
    explicit StarRow(Object& stars);

    /// Transcends 1 to 5 have a colour each, and 6 to 10 the same again with jewels.
    void Show(int rank, int transcend = 0) const;
    /// Places the row at height `y` so that the stars of that grade are centred on its parent.
    void Centre(int rank, float y) const;
    void ChangeAccSprite() const;

    Handle<Sprite> sprite;

private:
    Handle<Object> m_jewels;
};

/// Draws on the piece "Shared/Portrait": a picture in the frame of its grade, and whichever of the stars, the
/// class mark and the stack of spare copies the piece was given.
class Portrait {
public:
    Portrait() = default;
    explicit Portrait(Object& root);

    /// Any picture by its number, without a class mark.
    void Show(int icon, int rank, int transcend = 0) const;
    void Show(const DBItem& item) const;
    void Show(const DBSoldier& kind, int transcend = 0) const;
    /// With its transcend and its spare copies.
    void Show(const SoldierCellData& soldier) const;

    Handle<Object> piece;
    Handle<Texture> picture;
    Handle<Texture> frame;
    Handle<Sprite> mark;
    std::optional<StarRow> stars;

private:
    void ShowCopies(int count) const;

    Handle<Object> m_copies;
};

/// How a class is shown: its small mark, its large badge and the id of its name.
struct ClassLook {
    const char* mark;
    const char* badge;
    const char* nameId;
};

/// Nothing, after a line in the log, for a kind that is of no known class.
std::optional<ClassLook> ClassLookOf(const DBSoldier& kind);

} // namespace ruvenhall
