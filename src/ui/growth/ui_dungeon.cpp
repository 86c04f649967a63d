#include "ui/growth/ui_dungeon.h"

#include "constants/constant.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "ui/common/gui_test_scroll_view.h"
#include "widgets/label.h"

#include <fmt/core.h>

#include <algorithm>

namespace ruvenhall {

namespace {

constexpr std::string_view EntriesText = "1000000174";

} // namespace

bool UIDungeon::Initialize() {
    const Object& group = FindObject("Dungeon Group");
    m_ScrollView = group.Find<GUITestScrollView>("Dungeon Scroll View");
    m_NameLabel = group.Find<Label>("Name Label");
    DungeonSubGroup = group.Find("Dungeon Object Group");
    IsInitialize = true;
    return true;
}

void UIDungeon::SetActive(bool isActive) {
    DungeonSubGroup->SetActive(isActive);
    if (isActive)
        ScrollSetting();
}

void UIDungeon::ScrollSetting() {
    if (!IsInitialize)
        return;
    m_ScrollView->Fill(PlayerMgr::Instance().Dungeon);
    m_shown.reset();
}

void UIDungeon::Update() {
    if (!IsInitialize || !IsTabShown(ContentsState::Dungeon))
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    Counter counter{player.MaxDungeonEntries(), std::nullopt};
    if (player.m_LastDungeonTime >= player.GameTime)
        counter.busySeconds = (player.m_LastDungeonTime - player.GameTime).Ticks() / TimeSpan::TicksPerSecond;
    if (counter != m_shown)
        Show(counter);
}

void UIDungeon::Show(const Counter& counter) {
    using namespace Constant;
    m_shown = counter;
    const std::int64_t busy = counter.busySeconds ? *counter.busySeconds / DungeonEnterTimeSec + 1 : 0;
    m_NameLabel->text =
        fmt::format("{}{} : {}{} / {} {}({})", SoldierCountMainColor, DBMgr::GetText(EntriesText),
                    std::max<std::int64_t>(counter.entries - busy, 0), SoldierCountColor, counter.entries,
                    WhiteColor, Util::ParseSecond(counter.busySeconds.value_or(0) % DungeonEnterTimeSec));
}

} // namespace ruvenhall
