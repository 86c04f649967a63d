#pragma once

#include "widgets/scroll_grid.h"

#include <memory>
#include <string>

namespace ruvenhall {

class Label;
class Slider;
class Texture;
struct AchievementCellData;

bool IsClaimable(const AchievementCellData& goal);
/// Whether this is the last tier of its kind, and claimed.
bool EndsFinishedChain(const AchievementCellData& goal);
/// How much of the goal is done, from 0 to 1.
float ShareDone(const AchievementCellData& goal);

/// The left of an achievement's row, normal or daily: its picture, its title and how far the player has got.
class GoalRow : public ScrollRow {
public:
    void UpdateData(const std::shared_ptr<RowData>& data) override;
    virtual void Refresh() = 0;

protected:
    void OnCreate() override;
    /// The row's "Reward Sprite" was tapped.
    virtual void OnClickSprite() = 0;

    /// `progress` follows the goal's description.
    void ShowGoal(const std::string& progress);
    /// As in " (12/50)".
    std::string ProgressText() const;

    std::shared_ptr<AchievementCellData> m_CellData;

private:
    Handle<Label> m_TitleLabel;
    Handle<Label> m_ExplainLabel;
    Handle<Texture> m_IconTexture;
    Handle<Slider> m_progressBar;
    Handle<Object> m_claimGlow;
};

} // namespace ruvenhall
