#pragma once

#include "ui/common/ui_base.h"

#include <cstdint>
#include <optional>

namespace ruvenhall {

class GUITestScrollView;
class Label;

/// The dungeon tab: the dungeons, under the count of free entries and the time until the next comes back.
class UIDungeon : public UIBase {
public:
    bool Initialize() override;
    void OnLanguage() override { ScrollSetting(); }
    void SetActive(bool isActive);
    void ScrollSetting();
    /// Keeps the counter up to date while this is the tab on show.
    void Update();

private:
    struct Counter {
        int entries = 0;
        /// The whole seconds until every entry is back; nothing when they all are.
        std::optional<std::int64_t> busySeconds;

        bool operator==(const Counter&) const = default;
    };

    void Show(const Counter& counter);

    Handle<GUITestScrollView> m_ScrollView;
    Handle<Label> m_NameLabel;
    Handle<Object> DungeonSubGroup;
    std::optional<Counter> m_shown;
};

} // namespace ruvenhall
