/*
 * Fills the parts of a portrait piece from a picture number, a grade and a transcend. The
 * overloads for items and soldiers look these up and go through the basic `Show`, which resets the
 * class mark and the spare copies; what a soldier adds is therefore drawn after it. This lets one
 * piece be reused for different contents.
 */
#include "ui/common/portrait.h"

#include "constants/constant.h"
#include "engine/object.h"
#include "foundation/db_records.h"
#include "foundation/log.h"
#include "player/soldier_cell_data.h"
#include "widgets/sprite.h"

#include <fmt/core.h>

#include <ranges>

namespace ruvenhall {

namespace {

constexpr int StarColours = 5;
constexpr float HalfStarWidth = 20;

} // namespace

// The row's first child has to be the group of jewels.
StarRow::StarRow(Object& stars) : sprite(stars.Get<Sprite>()), m_jewels(stars.Children().at(0)) {}

void StarRow::Show(int rank, int transcend) const {
    // Transcend 7 is coloured and jewelled, and (7 - 1) % 5 + 1 picks colour 2. Values outside 1
    // to 10 get the plain stars.
    const bool coloured = transcend >= 1 && transcend <= 2 * StarColours;
    const bool jewelled = coloured && transcend > StarColours;
    sprite->fillAmount = static_cast<float>(rank) / Constant::MaxRank;
    sprite->SetSprite(coloured ? fmt::format("Common_Star6_{}", (transcend - 1) % StarColours + 1)
                               : "Common_Star6");
    m_jewels->SetActive(jewelled);
    if (jewelled)
        ChangeAccSprite();
}

// The row is filled only in part, so each missing star moves it by half a star's width: two grades
// below the highest give x = 40.
void StarRow::Centre(int rank, float y) const {
    sprite->Owner().position = {static_cast<float>(Constant::MaxRank - rank) * HalfStarWidth, y, 0};
}

void StarRow::ChangeAccSprite() const {
    for (const Object* jewel : m_jewels->Children())
        jewel->Get<Sprite>().SetSprite("Common_Star6_acc");
}

// Parts are found by tag, and an absent one leaves its handle empty. Only the picture and the
// frame are required, since `Show` uses them without a check.
Portrait::Portrait(Object& root) : piece(root) {
    for (Object* part : root.Children()) {
        if (part->tag == "PortraitPicture")
            picture = part->Get<Texture>();
        else if (part->tag == "PortraitFrame")
            frame = part->Get<Texture>();
        else if (part->tag == "PortraitMark")
            mark = part->Get<Sprite>();
        else if (part->tag == "PortraitStars")
            stars.emplace(*part->Children().back());
        else if (part->tag == "PortraitCopies")
            m_copies = part;
    }
}

void Portrait::Show(int icon, int rank, int transcend) const {
    picture->SetNumber(icon);
    // Frames are numbered in a run by grade, starting from `IconBGNum`.
    frame->SetNumber(Constant::IconBGNum + rank);
    if (stars)
        stars->Show(rank, transcend);
    if (mark)
        mark->SetActive(false);
    ShowCopies(0);
}

void Portrait::Show(const DBItem& item) const {
    Show(item.Icon, item.Rank);
}

void Portrait::Show(const DBSoldier& kind, int transcend) const {
    Show(kind.Icon, kind.Rank, transcend);
    if (!mark)
        return;
    mark->SetActive(true);
    if (const auto look = ClassLookOf(kind))
        mark->SetSprite(look->mark);
}

void Portrait::Show(const SoldierCellData& soldier) const {
    Show(*soldier.DB, soldier.Transcend);
    ShowCopies(soldier.HaveSoldier);
}

// The copies take the frame's number, so the frame must be set first. With three copies in the
// piece and a count of 2, the last two are shown and the first is hidden.
void Portrait::ShowCopies(int count) const {
    if (!m_copies)
        return;
    // The nearest copy is drawn last.
    const std::vector<Object*> copies = m_copies->Children();
    for (Object* copy : copies | std::views::reverse) {
        copy->Get<Texture>().SetNumber(frame->Number());
        copy->SetActive(count-- > 0);
    }
}

std::optional<ClassLook> ClassLookOf(const DBSoldier& kind) {
    using namespace Constant;
    switch (kind.Type) {
    case ObjectType::Attack:
        return ClassLook{SoldierAttackSpriteName_small, SoldierAttackSpriteName, "1000000105"};
    case ObjectType::Heal:
        return ClassLook{SoldierHealSpriteName_small, SoldierHealSpriteName, "1000000106"};
    case ObjectType::Defence:
        return ClassLook{SoldierDefenceSpriteName_small, SoldierDefenceSpriteName, "1000000107"};
    case ObjectType::All:
        return ClassLook{SoldierAllSpriteName_small, SoldierAllSpriteName, "1000000108"};
    default:
        // The caller gets nothing for such a kind and has to test the result before using it.
        Log::Error(fmt::format("Error Type Soldier Index : {}", kind.Index));
        return std::nullopt;
    }
}

} // namespace ruvenhall
