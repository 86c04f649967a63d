/*
 * Shows a single prize on widgets that Bind looks up once. Each way of showing one passes through
 * ShowNothing and then switches on just the widgets it needs, so nothing of the previous prize is
 * left. The tint is kept apart from this: showing another prize does not reset it, and a greyed
 * view stays grey until SetGreyed(false).
 */
#include "ui/rewards/prize_view.h"

#include "constants/constant.h"
#include "engine/object.h"
#include "foundation/db_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

#include <fmt/format.h>

namespace ruvenhall {

namespace {

const char* SpriteOf(GoodsType goods) {
    switch (goods) {
    case GoodsType::Gold:
        return Constant::GoldSpriteName;
    case GoodsType::Honor:
        return Constant::HonorSpriteName;
    case GoodsType::Carat:
        return Constant::CaratSpriteName;
    // Goods without a case of their own get the soul picture, so a new currency needs a case here.
    default:
        return Constant::SoulSpriteName;
    }
}

} // namespace

void PrizeView::Bind(Object& screen) {
    m_GoodsSprite = screen.Find<Sprite>("Goods Sprite");
    m_IconTexture = screen.Find<Texture>("Icon Texture");
    m_iconFrame = screen.Find<Texture>("Icon Frame");
    m_RewardLabel = screen.Find<Label>("Reward Label");
}

void PrizeView::ShowGoods(GoodsType goods, std::string amount) {
    ShowPicture(SpriteOf(goods), std::move(amount));
}

void PrizeView::ShowPicture(std::string_view sprite, std::string caption) {
    ShowNothing();
    m_GoodsSprite->SetActive(true);
    m_GoodsSprite->SetSprite(sprite);
    m_RewardLabel->SetActive(true);
    m_RewardLabel->text = std::move(caption);
}

void PrizeView::ShowItem(const DBItem& item) {
    ShowNothing();
    m_iconFrame->SetActive(true);
    // Frames are numbered by rank: rank 3 takes texture IconBGNum + 3.
    m_iconFrame->SetNumber(Constant::IconBGNum + item.Rank);
    m_IconTexture->SetNumber(item.Icon);
    m_RewardLabel->SetActive(true);
    m_RewardLabel->text = fmt::format("★{} {}", item.Rank, DBMgr::GetText(ContentsIndex::Item, item.Index));
}

// The icon's own active state is left alone here and in ShowItem; only its frame is switched.
void PrizeView::ShowNothing() {
    m_GoodsSprite->SetActive(false);
    m_iconFrame->SetActive(false);
    m_RewardLabel->SetActive(false);
}

void PrizeView::SetGreyed(bool greyed) {
    const Color tint = Color::Rgb(greyed ? 0x828282 : 0xFFFFFF);
    m_GoodsSprite->color = m_IconTexture->color = m_iconFrame->color = m_RewardLabel->color = tint;
}

} // namespace ruvenhall
