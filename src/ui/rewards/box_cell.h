#pragma once

#include "widgets/scroll_grid.h"

#include <cstdint>
#include <memory>

namespace ruvenhall {

class Label;
class Slider;
class Sprite;
class TimeSpan;
struct BoxCellData;

/// One box of the list, with whatever can be done with it now. It is the row that finds the box's time up.
class BoxCell : public ScrollRow {
public:
    /// The carat for opening a running box, however long it has left.
    static constexpr int OpenNowPrice = 100;

    void UpdateData(const std::shared_ptr<RowData>& data) override;
    void Refresh();
    /// Covers the ad button while no video is loaded.
    void RefreshADCheck();

    /// Makes a box ready and opens it.
    static void OpenAtOnce(const std::shared_ptr<BoxCellData>& box);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnClickCell();
    void OnClickSprite(Object& obj);

    void ShowTime(TimeSpan left);
    void StartTimer();
    void OpenForCarat();
    void OpenForAd();

    Handle<Object> m_CellObjects;
    Handle<Label> m_NameLabel;
    Handle<Sprite> m_BoxSprite;
    Handle<Object> m_readyGlow;
    Handle<Object> m_readyLabel;
    Handle<Slider> m_TimeSlider;
    Handle<Label> m_TimeLabel;

    /// Starts the timer, and once that runs opens the box for carat.
    Handle<Sprite> m_LeftSprite;
    Handle<Object> m_LeftNormalLabel;
    Handle<Object> m_openNowFace;
    /// Discards the box.
    Handle<Object> m_RightSprite;
    /// Opens it for an ad, or for nothing when the player is ad-free.
    Handle<Object> m_Right2Sprite;
    Handle<Object> m_Right2_Cover;
    Handle<Object> m_adFace;
    Handle<Object> m_freeFace;
    Handle<Object> m_OpenSprite;

    std::shared_ptr<BoxCellData> m_CellData;
    std::int64_t m_shownSeconds = 0;
};

} // namespace ruvenhall
