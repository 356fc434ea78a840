/*
 * Fills the game's tables from zipped text resources and looks entries up in them. Apart from the
 * texts, each table goes through `LoadTable`, which passes rows to a function that reads the
 * columns into a struct and stores it. Columns are matched by position, so the arguments of `Read`
 * must follow the table's column order. A `std::runtime_error` during a load is logged and goes no
 * further, so callers are not told, and the lookups work on whatever was stored.
 */
#include "frame/data/TableDataManager.h"

#include <functional>

#include <fmt/core.h>

#include "frame/Debug.h"
#include "frame/data/DataManager.h"
#include "frame/data/TableReader.h"

namespace {

using Util::Debug::LogError;

/// Hands every row of the table to `readRow`, until one fails.
void LoadTable(const std::string& path, std::string_view failureMessage,
               const std::function<void(TableReader&)>& readRow) {
    try {
        // A missing archive is taken as an empty text here, not as an error.
        const std::string text = TableDataManager::LoadFromResourceZip(path).value_or("");
        for (TableReader table(text); table.NextRow();) readRow(table);
    } catch (const std::runtime_error&) {
        // Only the caller's message is logged, not the reason. Rows stored before the failure stay
        // in the table.
        LogError(failureMessage);
    }
}

void AddUnique(auto& rows, const auto& key, const auto& row) {
    // `emplace` leaves the first row in place when the key is taken, and the throw ends the load.
    // Keys a, b, a, c leave a and b stored, and c is never read.
    if (!rows.emplace(key, row).second) throw std::runtime_error("the key is there already");
}

}  // namespace

void TableDataManager::Load_LocalizingTable() {
    // Emptied first, so loading again replaces the texts instead of adding them a second time.
    m_LocalizingData.clear();
    std::optional<std::string> text;
    // Lives outside the `try` so that the handler can still ask it for the row, field and text at
    // which reading stopped.
    TableReader table;
    try {
        text = LoadFromResourceZip("Table/Text");
        // A missing text table is only noted in the log, and the list stays empty.
        if (!text) return Util::Debug::Log("Load_LocalizingTable null");
        for (table = TableReader(*text); table.NextRow();) {
            LocalizingT t;
            table.Read(t.index, t.ko, t.en, t.ja, t.zh_tw, t.zh_cn, t.hi, t.ar, t.ru, t.de, t.pl, t.fr, t.it, t.es,
                       t.pt, t.tr, t.th, t.vi, t.id, t.ms, t.uk, t.ro, t.nl);
            m_LocalizingData.push_back(std::move(t));
        }
    } catch (const std::runtime_error& error) {
        LogError(fmt::format("Error : {}Cnt : {}  Load_LocalizingTable: {}", table.RowNumber(), table.FieldNumber(),
                             error.what()));
        LogError(table.RowText());
    }
}

void TableDataManager::Load_Shop() {
    LoadTable("Table/01_store", "Load_Shop", [this](TableReader& table) {
        ShopList row;
        table.Read(row.index, row.saletype, row.price, row.gold, row.salegold, row.item1, row.item2, row.item3,
                   row.saleitem1, row.saleitem2, row.saleitem3, row.display, row.offerkind);
        m_ShopList.push_back(row);
    });
}

void TableDataManager::Load_DailyReward() {
    LoadTable("Table/03_daily_reward", "Load_DailyReward", [this](TableReader& table) {
        DailyReward row;
        table.Read(row.index, row.type, row.reward);
        m_DailyReward.push_back(row);
    });
}

void TableDataManager::Load_BuyGold() {
    LoadTable("Table/04_buyprice", "Load_BuyGold error", [this](TableReader& table) {
        BuyPrice row;
        table.Read(row.index, row.type, row.typeindex, row.buyprice);
        m_buyprice.push_back(row);
    });
}

void TableDataManager::Load_Achivement() {
    LoadTable("Table/02_gpgs", "Load_Achivement error", [this](TableReader& table) {
        GPGSAchivement row;
        table.Read(row.type, row.value);
        // The index operator makes a type's list on first use. Rows of types 1, 2, 1 leave two
        // rows under 1, in table order, and one under 2.
        m_achivement[row.type].push_back(row);
    });
}

void TableDataManager::Load_FreeBoxReward() {
    LoadTable("Table/05_freeBox", "Load_cp error", [this](TableReader& table) {
        FreeBox row;
        table.Read(row.index, row.type, row.kind, row.reward, row.rate1, row.rate2);
        m_FreeBoxlist.push_back(row);
    });
}

void TableDataManager::Load_Configs() {
    LoadTable("Table/06_configs", "Load_configs error", [this](TableReader& table) {
        Configs row;
        table.Read(row.key, row.value);
        // Configs are looked up by key, so a repeated one is treated as a damaged table instead of
        // silently losing a value.
        AddUnique(m_Configs, row.key, row);
    });
}

void TableDataManager::Load_AnimalSkin() {
    LoadTable("Table/07_animal_skin", "Load_cp error", [this](TableReader& table) {
        AnimalSkin row;
        table.Read(row.index, row.price);
        AddUnique(m_AnimalSkin, row.index, row);
    });
}

std::optional<std::string> TableDataManager::LoadFromResourceZip(const std::string& path) {
    // Passes no size, so the general unpacking limit applies and not the smaller one for stages.
    // Errors from unpacking arrive as `std::runtime_error`, which the loaders catch.
    return DataManager::ReadZippedText(path);
}

const std::vector<GPGSAchivement>* TableDataManager::GetAchivements(int type) const {
    const auto found = m_achivement.find(type);
    // Points into the table itself, not at a copy; null means that no row of this type was loaded.
    return found == m_achivement.end() ? nullptr : &found->second;
}

std::optional<std::string> TableDataManager::GetConfigs(std::string_view key) const {
    const auto found = m_Configs.find(key);
    // Gives a copy of the value. An unknown key gives nothing, which a caller can tell from a key
    // with an empty value.
    return found == m_Configs.end() ? std::nullopt : std::optional(found->second.value);
}
