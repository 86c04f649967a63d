/*
 * Acts out a purchase with a card and takes no payment: the buy button reports true, the cancel
 * button and the back key report false. Name, icon and price come from a fixed table. Its rows are
 * found by building each one's product identifier with `Store::ProductId`, so the table holds shop
 * numbers alone. A product outside the table has no price and cannot be bought.
 */
#include "platform/stand_ins/overlay.h"
#include "platform/stand_ins/stand_in.h"
#include "platform/store.h"
#include "widgets/label.h"
#include "widgets/sprite.h"
#include "widgets/text_table.h"

namespace ruvenhall {

namespace {

struct Listing {
    int shopNumber;
    // A key of the text table, not the name itself.
    const char* nameText;
    int icon;
    const char* price;
};

// Shop numbers must differ, since the first match wins; other columns may repeat, as 6 and 23 do
// with one name and icon at two prices.
constexpr Listing Listings[] = {
    {6, "1000000937", 426, "$4.99"},   {7, "1000000134", 420, "$2.99"},   {8, "1000000135", 421, "$4.99"},
    {9, "1000000136", 422, "$9.99"},   {10, "1000000137", 423, "$29.99"}, {11, "1000000138", 424, "$49.99"},
    {12, "1000000139", 425, "$99.99"}, {13, "1000002170", 424, "$39.99"}, {14, "1000002171", 425, "$89.99"},
    {15, "1000002172", 422, "$7.99"},  {23, "1000000937", 426, "$5.99"},
};

const Listing* FindListing(const std::string& productId) {
    for (const Listing& listing : Listings)
        if (Store::ProductId(listing.shopNumber) == productId)
            return &listing;
    // Callers must test for null; any other result points into the constant table and stays valid.
    return nullptr;
}

/// Sells for nothing, and says so.
class TrialStore : public StandInComponent, public Store {
public:
    std::optional<std::string> Price(const std::string& productId) const override {
        if (const Listing* listing = FindListing(productId))
            return listing->price;
        return std::nullopt;
    }

    void Purchase(const std::string& productId, std::function<void(bool)> report) override {
        const auto cancel = [report] { report(false); };
        const Listing* listing = FindListing(productId);
        if (!listing) {
            // Put off to a later step, so that `report` does not run inside `Purchase` here
            // either.
            Later(cancel);
            return;
        }
        const Object& card = Overlay::Get().OpenCard(
            "StoreCard", {{"Store Buy", [report] { report(true); }}, {"Store Cancel", cancel}}, cancel);
        card.Find<Texture>("Product Icon").SetNumber(listing->icon);
        card.Find<Label>("Product Name").text = TextTable::GetPlain(listing->nameText);
        card.Find<Label>("Product Price").text = listing->price;
    }
};

} // namespace

Store& Store::StandIn() {
    return TheStandIn<TrialStore>("Trial Store");
}

} // namespace ruvenhall
