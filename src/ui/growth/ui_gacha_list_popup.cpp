#include "ui/growth/ui_gacha_list_popup.h"

#include "player/gacha.h"
#include "player/shop_entries.h"
#include "ui/growth/effect_text.h"
#include "widgets/grid.h"
#include "widgets/label.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace ruvenhall {

namespace {

/// The grades that a line has room for at their full size.
constexpr int RoomyGrades = 4;

/// Fills a line of the page, which leaves out the grades that its draw cannot give.
void ShowOdds(const Object& line, const GradeOdds& odds) {
    Object& grades = line.Find("Grades");
    int shown = 0;
    for (int grade = 1; grade <= Constant::MaxRank; ++grade) {
        const double chance = odds[grade - 1];
        Object& tile = grades.Find(fmt::format("Grade {}", grade));
        tile.SetActive(chance > 0);
        tile.Find<Label>("Odds Label").text =
            PlainNumberText(static_cast<float>(std::round(chance * Constant::MaxRatio) / 10'000)) + "%";
        shown += chance > 0 ? 1 : 0;
    }
    grades.SetScale(RoomyGrades / static_cast<float>(std::max(shown, RoomyGrades)));
    grades.Get<Grid>().Reposition();
}

} // namespace

bool UIGachaListPopup::Initialize() {
    Bind("GachaList_PopupPanel");
    Wire({"Black BG", "Esc Sprite"});
    for (int rank = 1; rank <= DrawKind::Ranks; ++rank) {
        ShowOdds(Find(fmt::format("Soldier Odds {}", rank)), SoldierOdds(SoldierDraws.Group(rank)));
        ShowOdds(Find(fmt::format("Item Odds {}", rank)), ItemOdds(ItemDraws.Group(rank)));
    }
    return true;
}

bool UIGachaListPopup::SetActive(bool isActive) {
    return OpenOrDismiss(isActive);
}

} // namespace ruvenhall
