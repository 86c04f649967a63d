#pragma once

#include "foundation/enums.h"
#include "ui/common/ui_base.h"

namespace ruvenhall {

class GUITestScrollView;
class Label;
class ScrollView;
class Texture;
struct DBQuest;
struct QuestCellData;

/// The quest tab: the list of quests under the offer to make the next one automatic. It also runs the quests
/// and pays their gold, whether it is shown or not.
class UIQuest : public UIBase {
public:
    bool Initialize() override;
    void OnLanguage() override { Reset(); }
    void SetActive(bool isActive);
    void OnClickSprite(Object& obj) override;
    /// One frame of every opened quest. A run that ended long ago pays once.
    void Update();

    /// Builds the offer and the list anew, after the player's quests were replaced.
    void Reset();
    void UpdateCellRefresh();
    void UpdateCellCloseBtn();

    /// Buys the offer for gold or carat. For gold, a quest that is still closed is opened and paid for too.
    void SetAutoQuest(GoodsType type);
    /// Covers the offer's gold or carat button while it cannot be used.
    void SetAutoQuestCover(GoodsType type);
    void RefreshAutoQuestCovers();

    Handle<GUITestScrollView> QuestScrollView;
    Handle<ScrollView> ReuseScrollView;

private:
    void AutoQuestSetting();
    void ScrollSetting();
    void UpdateCellRefresh2();
    void ShowOffer(const DBQuest& quest);
    void ShowSoldOut(int questIndex, int icon);
    void PayRun(QuestCellData& quest);

    Handle<Object> QuestSubGroup;
    Handle<Texture> AutoQuestTexture;
    Handle<Label> AutoQuestTitleLabel;
    Handle<Object> AutoQuestGoldCoverSprite;
    Handle<Object> AutoQuestCaratCoverSprite;
    Handle<Label> AutoQuestGoldLabel;
    Handle<Label> AutoQuestCaratLabel;
};

} // namespace ruvenhall
