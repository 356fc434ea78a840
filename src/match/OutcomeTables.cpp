#include "match/OutcomeTables.h"

#include "frame/Numbers.h"
#include "frame/data/Json.h"

namespace {

/// For each row, the sum of the columns that `counts` accepts.
std::vector<int> RowSums(const std::vector<std::vector<int>>& rows, bool (*counts)(int column)) {
    std::vector<int> sums;
    for (const std::vector<int>& row : rows) {
        int sum = 0;
        for (int column = 0; column < std::ssize(row); ++column) {
            if (counts(column)) sum = SaturatingAdd(sum, row[column]);
        }
        sums.push_back(sum);
    }
    return sums;
}

bool EveryColumn(int) {
    return true;
}

}  // namespace

void MysteryData::InitTotal() {
    total = RowSums(List_Prob, EveryColumn);
    totalonlyItem = RowSums(List_Prob, [](int column) { return !AddsLayer(static_cast<MysteryItemType>(column)); });
}

bool MysteryData::AddsLayer(MysteryItemType outcome) {
    using enum MysteryItemType;
    return (outcome >= Normal_Ice && outcome <= IceCream) || outcome == Normal_Lolly;
}

void MysteryData::MapFields(json::Mapper& map) {
    map("List_Prob", List_Prob);
    map("total", total);
    map("totalonlyItem", totalonlyItem);
}

void S_TreeData::InitTotal() {
    total = RowSums(List_Prob, EveryColumn);
}

void S_TreeData::MapFields(json::Mapper& map) {
    map("List_Prob", List_Prob);
    map("total", total);
}
