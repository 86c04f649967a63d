/*
 * Draws the three looks of a shop row: carat, package and draw. Each layout looks up its widgets
 * by name once, when it is built, and its Show then writes an entry into them. Because a row
 * passes from one entry to the next, Show has to set both states of whatever another entry may
 * have changed. What was bought, the tickets, the carat and the game time are read from PlayerMgr
 * at each call. Only the daily free carat goes on changing between calls to Show, through
 * ReflashTime.
 */
#include "ui/growth/shop_layouts.h"

#include "constants/constant.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "foundation/db_mgr.h"
#include "foundation/util.h"
#include "player/player_mgr.h"
#include "player/shop_entries.h"
#include "services/billing_mgr.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/widget_tween.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace ruvenhall {

namespace {

using namespace ShopNum;

constexpr std::string_view RemoveAdsTitle = "1000000937";
constexpr std::string_view DailyCaratTitle = "1000000987";
constexpr std::string_view SoldierDrawTitle = "1000000938";
constexpr std::string_view ItemDrawTitle = "1000000940";
/// The packs' titles count up from the smallest, and their second lines from the one after it.
constexpr int FirstPackTitle = 1'000'000'134;
// This counts from the second pack, as the smallest has no second line. Adding a pack needs the
// next text in both runs.
constexpr int FirstPackExtra = 1'000'000'929;

// The badge of one package, found by its entry number.
struct PackageLook {
    int num;
    Color badgeColor;
    const char* badge;
};

constexpr std::array<PackageLook, 4> Packages{{
    {NormalPackage, Color::Rgb(0xFF0000), "+60%"},
    {SpecialPackage, Color::Rgb(0xE336DD), "+100%"},
    {OneTimePackage, Color::Rgb(0x4BBD1E), "+400%"},
    {AdFreePackage, Color::Rgb(0xFF0000), "+60%"},
}};

/// Rows are reused, so one without a price must not keep the last entry's.
std::string PriceText(int num) {
    // An entry the store gives no price for shows a dash.
    return BillingMgr::StorePrice(num).value_or("-");
}

/// The grades that a draw of this rank can give.
std::string GradeRange(int rank) {
    // The lowest grade is two above the rank, so rank 1 starts at 3; the upper end is the same for
    // every rank.
    return fmt::format("{}~{}", rank + 2, Constant::MaxRank);
}

/// A notice pulses until its package is bought.
void ShowNotice(TweenAlpha& notice, bool shown, bool bought) {
    notice.SetActive(shown);
    // The fade may stop at any point, so a bought notice is set back to full opacity. Otherwise it
    // could stay half faded or unseen.
    if (bought) {
        notice.SetEnabled(false);
        notice.Owner().GetDrawable()->SetAlpha(1);
    } else {
        notice.Restart();
    }
}

} // namespace

CaratLayout::CaratLayout(const Object& root)
    : m_ShopItemLabel_Carat(root.Find<Label>("Shop Item Label Carat")),
      m_ShopItemSubLabel_Carat(root.Find<Label>("Shop Item Sub Label Carat")),
      m_IconSprite_Carat(root.Find<Texture>("Shop Sprite Carat")),
      m_ButtonCollider_Carat(root.Find<Collider>("Button Sprite Carat")),
      m_ButtonLabel_Carat(root.Find<Label>("Button Label Carat")),
      m_Cover_Carat(root.Find("Back Ground Sprite Cover Carat")),
      m_Free_Carat(root.Find("Free Carat")),
      m_AdMark_Carat(root.Find("Button_ADMark_Carat")),
      m_FreeTime_Carat(root.Find<Label>("Button_Time_Carat")) {}

// Draws one of three kinds of entry. The daily free carat leaves its second line, time, ad mark
// and collider to ReflashTime, while the other two kinds set them here.
void CaratLayout::Show(const ShopCellData& entry) {
    // Only the removal of the ads can count as bought here; carat packs stay on sale.
    const bool bought = entry.Num == RemoveAds && PlayerMgr::Instance().m_AdFree;
    m_IconSprite_Carat->SetNumber(entry.SpriteNum);
    m_Cover_Carat->SetActive(bought);
    m_Free_Carat->SetActive(entry.Num == RemoveAds);
    if (entry.Num == DailyFreeCarat) {
        m_ShopItemLabel_Carat->text = DBMgr::GetText(DailyCaratTitle);
        m_ButtonLabel_Carat->text.clear();
        // Forgetting the drawn state forces ReflashTime to draw. The row may have held another
        // entry since, and an unchanged state would otherwise be skipped.
        m_shown.reset();
        ReflashTime();
    } else {
        const int pack = entry.Num - SmallestCaratPack;
        m_ShopItemLabel_Carat->text = entry.Num == RemoveAds
                                          ? DBMgr::GetText(RemoveAdsTitle)
                                          : DBMgr::GetText(std::to_string(FirstPackTitle + pack));
        m_ShopItemSubLabel_Carat->text =
            pack > 0 ? DBMgr::GetText(std::to_string(FirstPackExtra + pack - 1)) : "";
        m_ButtonLabel_Carat->text = PriceText(entry.Num);
        // These three lines undo what ReflashTime may have left on a row that last showed the
        // daily free carat.
        m_AdMark_Carat->SetActive(false);
        m_FreeTime_Carat->SetActive(false);
        m_ButtonCollider_Carat->SetEnabled(!bought);
    }
    // A title without a second line takes the middle of the row.
    m_ShopItemLabel_Carat->Owner().position.y =
        m_ShopItemSubLabel_Carat->text.empty() ? 0 : -m_ShopItemSubLabel_Carat->Owner().position.y;
}

void CaratLayout::ReflashTime() {
    const PlayerMgr& player = PlayerMgr::Instance();
    // Zero or less means that the time has come, and `wait` then stays empty.
    const std::int64_t left = static_cast<std::int64_t>(player.Daily_Free_Time) - player.GameTime.Ticks();
    DailyState state{player.m_daily_free_carat, std::nullopt};
    // Part seconds are dropped. With half a second to go `wait` holds 0, which still counts as
    // waiting, since only an empty `wait` makes the claim ready.
    if (left > 0)
        state.wait = left / TimeSpan::TicksPerSecond;
    // The new state is stored and the old one compared with it in one step. As the wait is in
    // whole seconds, a countdown redraws about once a second however often this is called. An
    // empty `m_shown` equals no state, so the first call draws.
    if (std::exchange(m_shown, state) == state)
        return;

    // Used-up claims win over the countdown: the label then reads MAX even while a wait is
    // running. The button works only when claims remain and there is no wait.
    const bool usedUp = state.claims >= Constant::Max_Daily_Free_Carat_Count;
    const bool ready = !usedUp && !state.wait;
    m_ShopItemSubLabel_Carat->text =
        fmt::format("( {} / {} )", state.claims, Constant::Max_Daily_Free_Carat_Count);
    m_FreeTime_Carat->text = usedUp ? "MAX" : Util::ParseSecond(state.wait.value_or(0));
    m_FreeTime_Carat->SetActive(!ready);
    m_AdMark_Carat->SetActive(ready);
    m_ButtonCollider_Carat->SetEnabled(ready);
}

// `kind` is the start of three widget names, so "Card" leads to "Card Sprite Package". The second
// picture does not follow that pattern and is passed by its full name.
PackageLayout::Tickets::Tickets(const Object& root, const std::string& kind, const std::string& secondPicture)
    : picture(root.Find<Sprite>(kind + " Sprite Package")),
      second(root.Find<Sprite>(secondPicture)),
      countLabel(root.Find<Label>(kind + " Count Label Package")),
      gradeLabel(root.Find<Label>(kind + " Grade Label Package")) {}

// The second picture repeats the first to suggest a pile, so it is hidden for a single ticket. The
// label carries the real count, such as x5.
void PackageLayout::Tickets::Show(const std::string& sprite, int count, int rank) const {
    picture->SetSprite(sprite);
    second->SetSprite(sprite);
    second->SetActive(count > 1);
    countLabel->text = fmt::format("x{}", count);
    gradeLabel->text = GradeRange(rank);
}

PackageLayout::PackageLayout(const Object& root)
    : m_IconSprite_Package(root.Find<Texture>("Shop Sprite Package")),
      m_IconLabel_Package(root.Find<Label>("Shop Label Package")),
      m_DisCountSprite_Package(root.Find<Sprite>("Discount Sprite Package")),
      m_DisCountLabel_Package(root.Find<Label>("Discount Label Package")),
      m_CardObj_Package(root, "Card", "add_card_img_Package"),
      m_ItemObj_Package(root, "Item", "add_item_img_Package"),
      m_ButtonLabel_Package(root.Find<Label>("Button Label Package")),
      m_ButtonLine_Package(root.Find("Button Line Package")),
      m_Cover_Package(root.Find("Back Ground Cover Sprite Package")),
      m_LimitLabel_Package_TA(root.Find<TweenAlpha>("Limit Label Package")),
      m_AdFreeLabel_Package_TA(root.Find<TweenAlpha>("Shop_AllFree_Label_Package")) {}

// An entry that is not in the Packages table changes nothing, and the row keeps what it showed
// before.
void PackageLayout::Show(const ShopCellData& entry) {
    const auto look = std::ranges::find(Packages, entry.Num, &PackageLook::num);
    if (look == Packages.end())
        return;
    const PlayerMgr& player = PlayerMgr::Instance();
    // Each number in the Packages table needs a product, because the result is dereferenced at
    // once.
    const Product& product = *FindProduct(entry.Num);
    const bool oneTime = entry.Num == OneTimePackage;
    const bool adFree = entry.Num == AdFreePackage;
    // Only the one-time and the ad-free package can be bought up; the normal and the special one
    // never get the cover.
    const bool bought = (oneTime && player.m_OneTImePackageBuy) || (adFree && player.IsAdFree());

    m_IconSprite_Package->SetNumber(entry.SpriteNum);
    m_IconLabel_Package->text = adFree ? "" : fmt::format("x{}", entry.BuyGoodsValue);
    // The ad-free package shows neither an amount nor the discount sprite. Its badge text and
    // colour are still written from the table.
    m_DisCountSprite_Package->SetActive(!adFree);
    m_DisCountSprite_Package->color = look->badgeColor;
    m_DisCountLabel_Package->text = look->badge;
    // Cards and boxes share the count and the rank, but the box pictures are numbered one higher:
    // rank 3 uses icon_card_3 and box_4.
    m_CardObj_Package.Show(fmt::format("icon_card_{}", product.ticketRank), product.tickets,
                           product.ticketRank);
    m_ItemObj_Package.Show(fmt::format("box_{}", product.ticketRank + 1), product.tickets,
                           product.ticketRank);
    m_ButtonLabel_Package->text = PriceText(entry.Num);
    m_ButtonLine_Package->SetActive(bought);
    m_Cover_Package->SetActive(bought);
    // Both notices are set for every package, so that the one belonging to the last entry is
    // hidden. At most one of them shows.
    ShowNotice(*m_LimitLabel_Package_TA, oneTime, bought);
    ShowNotice(*m_AdFreeLabel_Package_TA, adFree, bought);
}

GachaLayout::GachaLayout(const Object& root)
    : m_ShopItemLabel_Gacha(root.Find<Label>("Shop Item Label Gacha")),
      m_GradeLabel_Gacha(root.Find<Label>("Shop Item Grade Label Gacha")),
      m_RewardLabel_Gacha(root.Find<Label>("Shop Item Reward Label Gacha")),
      m_IconSprite_Gacha(root.Find<Texture>("Shop Sprite Gacha")),
      m_IconLabel_Gacha(root.Find<Label>("Shop Label Gacha")),
      m_ButtonCollider_Gacha(root.Find<Collider>("Button Sprite Gacha")),
      m_ButtonCoverSprite_Gacha(root.Find("cover Gacha")),
      m_ButtonLabel_Gacha(root.Find<Label>("Button Label Gacha")),
      m_ButtonIconSprite_Gacha(root.Find("Button In Sprite Gacha")),
      m_ButtonDrwaLabel_Gacha(root.Find("Button Draw Label Gacha")) {}

// Draws the offer as a ticket draw or a carat draw. The ticket count is read anew on each call, so
// the row must be shown again after a draw to follow it.
void GachaLayout::Show(const ShopCellData& entry) {
    PlayerMgr& player = PlayerMgr::Instance();
    // Rank 0 means that the entry is not a soldier draw. Anything else is then taken as an item
    // draw, and its rank is looked up in that kind.
    const bool soldiers = SoldierDraws.RankOfEntry(entry.Num) != 0;
    const DrawKind& kind = soldiers ? SoldierDraws : ItemDraws;
    const int rank = kind.RankOfEntry(entry.Num);
    const int tickets = soldiers ? player.SoldierTicket(rank) : player.ItemTicket(rank);
    const bool free = tickets > 0;
    // A single ticket of this rank is enough, whatever the carat. Without one, carat equal to the
    // price suffices: 300 pays for a draw that costs 300.
    const bool affordable = free || player.m_Carat_New >= entry.BuyGoodsValue;

    m_IconSprite_Gacha->SetNumber(entry.SpriteNum);
    m_ShopItemLabel_Gacha->text = DBMgr::GetText(soldiers ? SoldierDrawTitle : ItemDrawTitle);
    m_GradeLabel_Gacha->text = GradeRange(rank);
    m_RewardLabel_Gacha->text = fmt::format("x{}", kind.Bonus(rank));
    m_IconLabel_Gacha->text = free ? fmt::format("x{}", tickets) : "";
    m_IconLabel_Gacha->SetActive(free);
    // The draw label and the price with its icon share the button, so they are switched by
    // opposite conditions.
    m_ButtonDrwaLabel_Gacha->SetActive(free);
    m_ButtonLabel_Gacha->text = std::to_string(entry.BuyGoodsValue);
    m_ButtonLabel_Gacha->SetActive(!free);
    m_ButtonIconSprite_Gacha->SetActive(!free);
    // The collider and the cover change together, so that a covered button takes no taps.
    m_ButtonCollider_Gacha->SetEnabled(affordable);
    m_ButtonCoverSprite_Gacha->SetActive(!affordable);
}

} // namespace ruvenhall
