#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

/// Splits a list, in order, into shares of about `size` elements: at least one share and at most `most`. The last
/// takes what the division leaves over. A count half-way between two goes to the even one.
template <class T>
std::vector<std::vector<T>> SplitIntoShares(const std::vector<T>& list, int size, int most) {
    const double exact = std::clamp<double>(static_cast<double>(list.size()) / size, 1, most);
    const auto count = static_cast<std::size_t>(std::nearbyint(exact));
    const std::size_t each = list.size() / count;

    std::vector<std::vector<T>> shares;
    for (std::size_t i = 0; i < count; ++i) {
        const auto first = list.begin() + i * each;
        shares.emplace_back(first, i + 1 < count ? first + each : list.end());
    }
    return shares;
}
