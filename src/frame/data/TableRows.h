#pragma once

#include <string>

// The rows of the data tables. Fields stand in the order of the files' columns.

/// A text in every language. A line break is written as a backslash and an 'n'.
struct LocalizingT {
    int index = 0;
    std::string ko, en, ja, zh_tw, zh_cn, hi, ar, ru, de, pl, fr, it, es, pt, tr, th, vi, id, ms, uk, ro, nl;
};

/// An offer of the shop. The sale amounts replace the others during hot time; 0 means no sale.
struct ShopList {
    int index = 0;
    int saletype = 0;   ///< The section of the shop that shows the offer.
    std::string price;  ///< Shown as it stands.
    int gold = 0;
    int salegold = 0;
    int item1 = 0, item2 = 0, item3 = 0;
    int saleitem1 = 0, saleitem2 = 0, saleitem3 = 0;
    int display = 0;    ///< The badge: 1 most popular, 2 best value.
    int offerkind = 0;  ///< Not used.
};

/// One step of a family of achievements.
struct GPGSAchivement {
    int type = 0;   ///< 0 stages cleared, 1 stars, 2 combo, 3 score.
    int value = 0;  ///< The threshold.
};

struct DailyReward {
    int index = 0;
    int type = 0;    ///< 0 coins, 1 one booster.
    int reward = 0;  ///< The coins, or the booster's number from 0.
};

/// A price in coins. Rows are found by position: 1 to 3 are the continues, 4 to 6 the boosters.
struct BuyPrice {
    int index = 0;
    std::string type;
    int typeindex = 0;
    int buyprice = 0;
};

/// A prize of the reward box. The running sums are no columns: the box writes them when it draws.
struct FreeBox {
    int index = 0;
    int type = 0;      ///< 0 coins, 1 boosters.
    std::string kind;  ///< Its digits are the booster's number from 1.
    int reward = 0;
    int rate1 = 0;
    int accumulateRate1 = 0;
    int rate2 = 0;
    int accumulateRate2 = 0;
};

struct Configs {
    std::string key;
    std::string value;
};

struct AnimalSkin {
    int index = 0;  ///< The kind of animal.
    int price = 0;  ///< Coins for its alternative skin.
};
