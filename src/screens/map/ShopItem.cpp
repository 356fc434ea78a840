/*
 * Fills one shop row from a copy of its offer. Init stores the offer first, as both ways of
 * showing it read it from there; ItemSettting can then be called again to turn the sale amounts on
 * or off.
 */
#include "screens/map/ShopItem.h"

#include <fmt/format.h>

#include "engine/text/Text.h"
#include "frame/Numbers.h"
#include "frame/data/TableDataManager.h"
#include "frame/time/TimeManager.h"
#include "frame/windows/WindowManager.h"

namespace {

constexpr int kNotForSaleText = 1250;

// Values of the table's `display` column.
constexpr int kMostPopular = 1;
constexpr int kBestValue = 2;

/// Gives whether it has written a sale.
bool ShowAmount(Text* label, int amount, int saleAmount) {
    if (!label) return false;
    const std::string usual = WithThousandsSeparators(amount);
    // An amount of 3 with a sale amount of 5 shows a struck-through 3 above a 5; if both are 0,
    // the label keeps its text.
    if (saleAmount != 0) {
        label->SetText(fmt::format("x<s>{}</s>\n{}", usual, WithThousandsSeparators(saleAmount)));
    } else if (amount != 0) {
        label->SetText("x" + usual);
    }
    return saleAmount != 0;
}

}  // namespace

void ShopItem::Init(const ShopList& list) {
    shopList = list;
    if (isNoShopItem) {
        ShowPrice();
    } else {
        ItemSettting(TimeManager::Instance()->IsHotTime());
    }
}

void ShopItem::ItemSettting(bool isSale) {
    if (!shopList || isNoShopItem) return;
    const ShopList& offer = *shopList;
    bool showsSale = ShowAmount(coinLabel, offer.gold, isSale ? offer.salegold : 0);
    // The |= makes every call run, where || would skip the remaining labels after the first sale.
    showsSale |= ShowAmount(itemLabel1, offer.item1, isSale ? offer.saleitem1 : 0);
    showsSale |= ShowAmount(itemLabel2, offer.item2, isSale ? offer.saleitem2 : 0);
    showsSale |= ShowAmount(itemLabel3, offer.item3, isSale ? offer.saleitem3 : 0);
    ShowPrice();

    WindowManager::SetActive(shopsale, showsSale);
    // A sale badge takes the place of the other two.
    WindowManager::SetActive(mostpopular, !showsSale && offer.display == kMostPopular);
    WindowManager::SetActive(bestvalue, !showsSale && offer.display == kBestValue);
}

void ShopItem::ShowPrice() const {
    if (!payLabel) return;
    const std::string& price = shopList->price;
    payLabel->SetText(price.empty() ? TableDataManager::Instance()->GetLocalizeText(kNotForSaleText) : price);
}
