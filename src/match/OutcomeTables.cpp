/*
 * Draws random outcomes from tables of weights, for mystery pieces and surprise trees. InitTotal()
 * sums each row once the weights are loaded, and Draw() picks a number below that sum and walks
 * the row until the weights use it up. The sums and the walk must accept the same columns, so each
 * list of sums goes with one predicate. Changing a weight afterwards calls for InitTotal() again.
 */
#include "match/OutcomeTables.h"

#include <algorithm>

#include "frame/Engine.h"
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

bool IsBarePiece(int column) {
    return !MysteryData::AddsLayer(static_cast<MysteryItemType>(column));
}

/// One of the columns that `counts` accepts, each as likely as its weight; `sums` are the rows' sums of those columns.
template <class Table>
int DrawColumn(const Table& table, std::size_t row, const std::vector<int>& sums, bool (*counts)(int column)) {
    // Also catches a negative setting, which becomes a huge index, and a table whose sums have not
    // been filled.
    if (row >= sums.size()) return 0;
    const std::vector<int>& weights = table.List_Prob[row];
    std::int64_t rest = RulesRandom().Range(0, sums[row]);
    for (int column = 0; column < std::min<int>(Table::kColumns, std::ssize(weights)); ++column) {
        if (!counts(column)) continue;
        // With weights 2, 0, 3 the sum is 5: a draw of 1 ends in column 0, while 2 passes columns
        // 0 and 1 and ends in column 2. A column of weight 0 cannot be picked, as it leaves `rest`
        // unchanged.
        rest -= weights[column];
        if (rest < 0) return column;
    }
    return 0;
}

}  // namespace

void MysteryData::InitTotal() {
    total = RowSums(List_Prob, EveryColumn);
    totalonlyItem = RowSums(List_Prob, IsBarePiece);
}

MysteryItemType MysteryData::Draw(MysterySettingType setting, bool piecesOnly) const {
    const auto row = static_cast<std::size_t>(setting);
    return MysteryItemType{piecesOnly ? DrawColumn(*this, row, totalonlyItem, IsBarePiece)
                                      : DrawColumn(*this, row, total, EveryColumn)};
}

bool MysteryData::AddsLayer(MysteryItemType outcome) {
    using enum MysteryItemType;
    // Relies on the order of the enumerators: 5 to 15 are the iced pieces, the breads and the ice
    // cream, and 19 stands apart. A new outcome placed inside that range would count as a layer.
    return (outcome >= Normal_Ice && outcome <= IceCream) || outcome == Normal_Lolly;
}

void MysteryData::MapFields(json::Mapper& map) {
    map("List_Prob", List_Prob);
    // InitTotal() replaces both lists of sums, so values mapped here do not outlive it.
    map("total", total);
    map("totalonlyItem", totalonlyItem);
}

void S_TreeData::InitTotal() {
    total = RowSums(List_Prob, EveryColumn);
}

S_TreeItemType S_TreeData::Draw(S_TreeSettingType setting) const {
    return S_TreeItemType{DrawColumn(*this, static_cast<std::size_t>(setting), total, EveryColumn)};
}

void S_TreeData::MapFields(json::Mapper& map) {
    map("List_Prob", List_Prob);
    map("total", total);
}
