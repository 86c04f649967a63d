#pragma once

#include "ui/common/portrait.h"
#include "ui/common/ui_base.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ruvenhall {

class Label;

/// The soldier shop: five offers for honor, which are replaced for carat or, after a wait, for nothing.
class UISoldierBuyPopupPanel : public UIBase {
public:
    bool Initialize() override;
    /// With `Refresh` the open shop only shows its offers afresh: one after another when `spendcarat` says
    /// that the player paid for them.
    bool SetActive(bool isActive, bool Refresh = false, bool spendcarat = false);
    /// The tutorial goes on from here, whichever way the shop is closed.
    bool Close() override;
    void OnClickSprite(Object& obj) override;
    /// Counts down to the free refresh; called every frame.
    void Update();

private:
    /// The card of one offer.
    class SoldierBuyObject {
    public:
        explicit SoldierBuyObject(Object& card) : Obj(card) {}

        bool Initialize();
        /// Blanks the card, and fades the offer in after `delayedTime` seconds.
        void SetActive(bool isActive, std::shared_ptr<SoldierCellData> celldata, float delayedTime);

    private:
        void Draw();
        void SetAlpha(float alpha) const;
        void OnClickSprite(Object& obj) const;

        Handle<Object> Obj;
        Portrait m_portrait;
        Handle<Sprite> BuySprite;
        Handle<Label> BuyPriceLabel;
        Handle<Label> NameLabel;
        Handle<Object> SoldOutLabelObj;
        Handle<Object> CoverSprite;
        std::shared_ptr<SoldierCellData> m_CellData;
    };

    void UpdateGoods() const;
    void RefreshOffers();

    Handle<Label> m_PlayerCaratLabel;
    Handle<Label> m_PlayerHonorLabel;
    Handle<Sprite> m_RefreshSprite;
    Handle<Label> m_RefreshLabel;
    Handle<Label> m_RefreshGoodsLabel;
    Handle<Label> m_AutoRefreshTimeLabel;
    std::vector<SoldierBuyObject> m_SoldierBuyObjects;
    /// The wait that the countdown shows; -1 once the free refresh is due.
    std::optional<std::int64_t> m_shownSeconds;
};

} // namespace ruvenhall
