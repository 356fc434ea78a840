#pragma once

#include <optional>

#include "frame/Engine.h"
#include "frame/data/TableRows.h"

/// One row of the shop: what an offer holds, its price and its badge. Any of the labels and badges may be missing.
class ShopItem final : public Component {
public:
    Text* payLabel = nullptr;
    Text* coinLabel = nullptr;
    Text* itemLabel1 = nullptr;
    Text* itemLabel2 = nullptr;
    Text* itemLabel3 = nullptr;
    Node* shopsale = nullptr;
    Node* mostpopular = nullptr;
    Node* bestvalue = nullptr;
    bool isNoShopItem = false;  ///< Only the price is filled in.
    std::optional<ShopList> shopList;

    void Init(const ShopList& list);
    /// With `isSale`, an amount that has a sale amount is shown struck through above it.
    void ItemSettting(bool isSale);

private:
    void ShowPrice() const;
};
