#pragma once

#include "ui/growth/level_row.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ruvenhall {

class Collider;
class Slider;
class Texture;
struct QuestCellData;

/// A row of the quest tab. Its picture starts a run, and its gold button opens the quest or raises its level.
class QuestCell : public LevelRow {
public:
    /// A message to the rows about one quest; the rows of other quests ignore it.
    struct UpdateStruct {
        int DBIndex = 0;
        float Progress = 0;
        std::string Time{};
        bool Value = false;
    };

    void UpdateData(const std::shared_ptr<RowData>& data) override;
    /// Draws the whole row from its record.
    void Refresh();

    /// Moves the bar and the time along with the quest's run, if it has one. Cheap enough for every frame.
    void FollowRun();
    /// Sets the bar and the time. `Value` brings the tap hint back.
    void UpdateCell(const UpdateStruct& update);
    /// Redraws a row that still shows a run although its quest has none.
    void UpdateCell2();
    /// Covers a closed quest. `Value` says whether it can be opened now.
    void UpdateGoldCell(const UpdateStruct& update);
    /// The gold has changed: covers or uncovers the bulk buttons, if they are out.
    void UpdateUpgradeInfo(const UpdateStruct& update);
    /// The quest has become automatic.
    void UpdateActiveTouch(const UpdateStruct& update);
    /// The gold has changed: covers or uncovers the gold button.
    void UpdateGoldSprite();
    void ClearCell(const UpdateStruct& update);

    /// Moves the tutorial on, if it was waiting for this quest to be opened.
    static void AdvanceTutorial(const QuestCellData& opened);

private:
    void OnCreate() override;

    bool Shows(const UpdateStruct& update) const;
    bool AtTopLevel() const;
    BigInteger LevelPrice() const;
    void DrawOpened();
    void DrawClosed();
    void DrawLevel();
    void DrawPriceAt(float y);
    /// `insertquest` keeps the gold button usable above the cover.
    void SetCover(bool cover, bool insertquest);
    void SetActiveTouch(bool value);

    void OnClickGold();
    void OnClickTexture();
    void OpenQuest();
    void BuyLevel();
    /// Pays `price` for that many levels. Returns false when the gold is short.
    bool RaiseLevel(int levels, const BigInteger& price);

    // The bulk buttons: quest_cell_bulk.cpp

    void MakeBulkOffers() override;
    void SetUpgradeSprite_GoldCheck();
    /// Offers `inputcase` levels on the left button, and returns whether the player can pay for them.
    bool SetAndInputLeft(int startlevel, int inputcase, const BigInteger& upgradePrice, bool challengeMax);
    void SetAndInputRight(int startlevel, int inputcase, const BigInteger& upgradePrice);
    void OnClickLeftUpgrade() { QuestUpgrade(m_left.levels, m_left.price); }
    void OnClickRightUpgrade() { QuestUpgrade(m_right.levels, m_right.price); }
    void QuestUpgrade(int upgradelevel, const BigInteger& _upgradeprice);

    std::shared_ptr<QuestCellData> m_CellData;

    Handle<Sprite> m_background;
    Handle<Sprite> m_window;
    Handle<Label> TitleLabel;
    Handle<Texture> QuestTexture;
    Handle<Slider> m_slider;
    Handle<Sprite> m_trough;
    Handle<Label> GoldLabel;
    Handle<Label> TimeLabel;
    Handle<Sprite> GoldSprite;
    Handle<Label> TouchLabel;
    Handle<Sprite> TouchSprite;
    Handle<Object> AutoSprite;
    Handle<Label> QuestLevelLabel;
    Handle<Object> CoverSprite;
    Handle<Collider> QuestTextureCollider;
    Handle<Collider> QuestGoldCollider;

    /// The seconds that the time label counts down at the moment, and the length of the run when it was set.
    std::optional<std::int64_t> m_shownSeconds;
    int m_runSeconds = 1;
};

} // namespace ruvenhall
