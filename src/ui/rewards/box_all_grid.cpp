/*
 * Lays out up to thirty items in a grid of six rows by five and reveals them one after another.
 * Bind finds the widgets once and must come before the other calls. Show clears the previous
 * round, fits the frame to the number of items, then fills each slot at once and leaves its
 * appearance to a timer. The timers belong to m_BoxAllObj, which is how Hide can cancel them
 * together.
 */
#include "ui/rewards/box_all_grid.h"

#include "constants/constant.h"
#include "engine/tween.h"
#include "foundation/db_mgr.h"
#include "runtime/sound_mgr.h"
#include "ui/rewards/reward_motion.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruvenhall {

namespace {

struct Glow {
    std::uint32_t first, second;
};

// Indexed by rank minus one, so rank 1 uses the first pair.
constexpr std::array<Glow, Constant::MaxRank> GlowOfRank{{{0xFFFFFF, 0xFFFFFF},
                                                          {0x96FF8D, 0xA2FF42},
                                                          {0x8DDBFF, 0x42A9FF},
                                                          {0xFFE18D, 0xFFBE42},
                                                          {0xFF5342, 0xFF4C4C},
                                                          {0xFB42FF, 0xF84CFF}}};

/// What the frame needs round its rows, and the height at which its centre stays.
constexpr float FrameMargin = 124;
constexpr float FrameCentre = 50;

} // namespace

void BoxAllGrid::Bind(Object& stage) {
    m_BoxAllObj = stage.Find("BoxAll");
    m_frame = m_BoxAllObj->Find<Sprite>("BoxAll Frame");
    for (int row = 0; row < Rows; ++row) {
        Object& line = m_BoxAllObj->Find(fmt::format("Line{}", row + 1));
        m_lines[row] = line;
        for (int column = 0; column < Columns; ++column) {
            // Rows and columns are numbered from 1 in the names but from 0 in the array: "Line2_3"
            // fills slot 1 * 5 + 2 = 7.
            const std::string name = fmt::format("{}_{}", line.name, column + 1);
            m_slots[row * Columns + column] = {.ItemBG = line.Find<Texture>(name + "_BG"),
                                               .ItemIcon = line.Find<Texture>(name),
                                               .Star_sprite = line.Find<Sprite>(name + "_Star_Sprite"),
                                               .FXObj = line.Find(name + "_fx"),
                                               .FX2Obj = line.Find(name + "_fx2"),
                                               .Fx2_fx1_sprite = line.Find<Sprite>(name + "_fx2_1"),
                                               .Fx2_fx2_sprite = line.Find<Sprite>(name + "_fx2_2")};
        }
    }
}

void BoxAllGrid::Show(std::span<const int> items) {
    // Cancels reveals left from an earlier call, which would otherwise switch on slots of the new
    // round too early.
    Hide();
    m_BoxAllObj->SetActive(true);
    // Lines start hidden, and SetBoxAllData turns on those that receive an item.
    for (const auto& line : m_lines)
        line->SetActive(false);
    for (const RewardBoxAllObj& slot : m_slots) {
        slot.ItemBG->SetActive(false);
        slot.FXObj->SetActive(false);
        slot.FX2Obj->SetActive(false);
    }

    const int count = static_cast<int>(items.size());
    // Rounds up to whole rows: 7 items give 11 / 5 = 2. The clamp keeps one row for an empty list
    // and six for 40 items.
    FitFrame(std::clamp((count + Columns - 1) / Columns, 1, Rows));
    // An index without a record leaves its slot empty, and later items keep their places and
    // times. Positions from 30 on are turned away by SetBoxAllData.
    for (int position = 0; position < count; ++position)
        if (const auto* item = DBMgr::Get<DBItem>(items[position]))
            SetBoxAllData(position, *item);
}

void BoxAllGrid::Hide() {
    Tween::Cancel(*m_BoxAllObj);
    m_BoxAllObj->SetActive(false);
}

void BoxAllGrid::SetBoxAllData(int position, const DBItem& item) {
    if (position < 0 || position >= Slots)
        return;
    m_lines[position / Columns]->SetActive(true);

    const RewardBoxAllObj& slot = m_slots[position];
    slot.ItemIcon->SetNumber(item.Icon);
    slot.ItemBG->SetNumber(Constant::IconBGNum + item.Rank);
    // The share of the star strip that is shown: with a MaxRank of 6, rank 3 fills half.
    slot.Star_sprite->fillAmount = static_cast<float>(item.Rank) / Constant::MaxRank;
    // Guards the table lookup. A rank outside the range leaves the glow colours as they were.
    if (item.Rank >= 1 && item.Rank <= Constant::MaxRank) {
        slot.Fx2_fx1_sprite->color = Color::Rgb(GlowOfRank[item.Rank - 1].first);
        slot.Fx2_fx2_sprite->color = Color::Rgb(GlowOfRank[item.Rank - 1].second);
    }

    // Position 0 has no delay and position 7 waits 7 * 0.15 = 1.05 seconds. The callback refers to
    // the slot inside m_slots, so the grid must neither move nor be destroyed while reveals are
    // pending.
    CallAfter(*m_BoxAllObj, static_cast<float>(position) * m_boxall_delay, [&slot] {
        slot.FXObj->SetActive(true);
        slot.ItemBG->SetActive(true);
        SoundMgr::Instance().Play_Gacha_AllGet();
        PopIn(slot.ItemBG->Owner());
    });
}

void BoxAllGrid::FitFrame(int rows) {
    // The row spacing is taken from the first two lines as placed in the scene, the first being
    // the higher one.
    const float pitch = m_lines[0]->position.y - m_lines[1]->position.y;
    m_frame->size.y = static_cast<float>(rows) * pitch + FrameMargin;
    // Raising the grid by half the frame's height offsets its growth. At a pitch of 100, two rows
    // give a height of 324 and a y of 50 + 162 = 212.
    m_BoxAllObj->position.y = FrameCentre + m_frame->size.y / 2;
}

} // namespace ruvenhall
