/*
 * Checks the loading of the text tables and the lookups on them, first with small tables made up
 * by the tests and then with those that come with the game. The table of files below pairs each
 * path with its loader and a row count, so that one loop can damage or verify them all. Loaders
 * fill the lists of the single TableDataManager, which the tests then read directly.
 */
#include <algorithm>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "frame/data/OwnResources.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/SecurityPlayerPrefs.h"
#include "support/Damage.h"

namespace {

using Language = TableDataManager::Language;

TableDataManager& Tables() {
    return *TableDataManager::Instance();
}

// Ties a resource to the member function that loads it and to a count of the rows it left in the
// manager.
struct TableFile {
    const char* path;
    void (TableDataManager::*load)();
    std::size_t (*rowsLoaded)();
};

constexpr TableFile kFiles[] = {
    {"Table/Text", &TableDataManager::Load_LocalizingTable, [] { return Tables().m_LocalizingData.size(); }},
    {"Table/01_store", &TableDataManager::Load_Shop, [] { return Tables().m_ShopList.size(); }},
    {"Table/02_gpgs", &TableDataManager::Load_Achivement,
     [] {
         // Achievements are grouped by family, so the size of the outer container would count
         // families and not rows.
         std::size_t rows = 0;
         for (const auto& family : Tables().m_achivement) rows += family.second.size();
         return rows;
     }},
    {"Table/03_daily_reward", &TableDataManager::Load_DailyReward, [] { return Tables().m_DailyReward.size(); }},
    {"Table/04_buyprice", &TableDataManager::Load_BuyGold, [] { return Tables().m_buyprice.size(); }},
    {"Table/05_freeBox", &TableDataManager::Load_FreeBoxReward, [] { return Tables().m_FreeBoxlist.size(); }},
    {"Table/06_configs", &TableDataManager::Load_Configs, [] { return Tables().m_Configs.size(); }},
    {"Table/07_animal_skin", &TableDataManager::Load_AnimalSkin, [] { return Tables().m_AnimalSkin.size(); }},
};

// A multiset ignores the order but keeps repeats: a translation may move {0} behind {1}, but may
// not drop one or use it twice.
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex pattern(R"(\{[^}]*\})");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), std::sregex_token_iterator()};
}

using TableLoading = OwnResources;

}  // namespace

TEST_F(TableLoading, ATableEndsAtAnEmptyOrFaultyRowAndKeepsTheRowsBefore) {
    // Blanks, a plus sign, a carriage return and extra columns are tolerated. The first row that
    // is empty, short or not a number ends the table: in "1|0|5\n2|0\n3|0|7" the second row lacks
    // a field, so one row remains although the third is whole.
    const std::pair<const char*, std::size_t> cases[] = {
        {"1|0|5\n2|0|6\n", 2},    {"1|0|5\r\n 2 |+0|-6|extra", 2}, {"1|0|5\n\n2|0|6", 1},
        {"1|0|5\n2|0\n3|0|7", 1}, {"1|0|5\n2|0|\n3|0|7", 1},       {"one|0|5", 0},
    };
    for (const auto& [text, rows] : cases) {
        Supply("Table/03_daily_reward", text);
        // Emptied first, so that the count comes from this text alone.
        Tables().m_DailyReward.clear();
        Tables().Load_DailyReward();
        EXPECT_EQ(Tables().m_DailyReward.size(), rows) << text;
    }
}

TEST_F(TableLoading, KeyedTablesAreFoundByKey) {
    // An empty value is a valid row, but a repeated key is a faulty one: "a" keeps its first value
    // and the table ends there, so "c" is never reached.
    Supply("Table/06_configs", "a|1\r\nb|\na|2\nc|3");
    Supply("Table/02_gpgs", "0|5\n2|9\n0|3");
    Tables().Load_Configs();
    Tables().Load_Achivement();
    EXPECT_EQ(Tables().GetConfigs("a"), "1\r");
    EXPECT_EQ(Tables().GetConfigs("b"), "");
    EXPECT_EQ(Tables().GetConfigs("c"), std::nullopt);
    // Rows of a family keep their file order even with another family between them, so index 1 of
    // family 0 is the third row.
    EXPECT_EQ(Tables().GetAchivements(0)->at(1).value, 3);
    EXPECT_EQ(Tables().GetAchivements(1), nullptr);
}

TEST_F(TableLoading, TextsFollowTheLanguage) {
    Tables().Load_LocalizingTable();
    // Before any row is loaded a lookup gives this text; an unknown number in a loaded table gives
    // another one, as checked below.
    EXPECT_EQ(Tables().GetLocalizeText(1), "NULL Not Load");
    Supply("Table/Text",
           "1|ko|en\\n{0}|ja|zh_tw|zh_cn|hi|ar|ru|de|pl|fr|it|es|pt|tr|th|vi|id|ms|uk|ro|nl\n"
           "1||second||||||||||||||||||||\n"
           "2||اب||||||||||||||||||||\n");
    Tables().Load_LocalizingTable();
    // The second load must replace the rows and not append to them. The repeated number 1 stays as
    // a row of its own, but lookups find the first.
    Tables().Load_LocalizingTable();
    EXPECT_EQ(Tables().m_LocalizingData.size(), 3u);
    EXPECT_EQ(Tables().GetLocalizeText(3), "NULL Data");

    // These columns hold their own language code as text, so the result shows which column was
    // read.
    for (const char* code : {"ko", "ja", "zh_tw", "de", "fr", "es", "pt"}) {
        Tables().LocalTextSetting(code);
        EXPECT_EQ(Tables().GetLocalizeText(1), code);
    }
    Tables().LocalTextSetting("nl");
    // Dutch has a column but shows the English text. The two characters \n become a line break,
    // and the inserted argument is not searched for placeholders again.
    EXPECT_EQ(Tables().GetLocalizeText(1, "{0}!"), "en\n{0}!");
    // The stored number is the position of the language's column, counted from 0 at ko.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage"), 21);

    Tables().CurrentLanguage(Language::AR);
    // This call leaves the language at Arabic, whose column position is 6.
    Tables().LocalTextSetting("EN");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage"), 6);
    EXPECT_EQ(Tables().GetLocalizeText(1), "en{0}");
    // Arabic text comes back in presentation forms and in reverse order, ready to be drawn from
    // left to right. Alef does not join the letter after it, so both take their isolated forms.
    EXPECT_EQ(Tables().GetLocalizeText(2), "\uFE8F\uFE8D");
}

TEST_F(TableLoading, DamagedTablesAndArchivesNeverStopTheStartUp) {
    std::string rows;
    for (int i = 0; i < 4; ++i) rows += std::to_string(i) + "|1|2|3|4|5|6|7|8|9|10|11|12|||||||||한|\n";
    const std::string archive = platform::ZipOneEntry("text", rows, kPassword);
    // The fixed seed repeats the same damage in each run.
    std::mt19937 random(1);
    for (const TableFile& file : kFiles) {
        for (int i = 0; i < 100; ++i) {
            // One half damages the text inside a sound archive to reach the row parser, the other
            // damages the archive's own bytes.
            Supply(file.path, Damaged(rows, random));
            EXPECT_NO_THROW((Tables().*file.load)());
            SupplyArchive(file.path, Damaged(archive, random));
            EXPECT_NO_THROW((Tables().*file.load)());
        }
    }
}

TEST(ShippedTables, LoadToTheirLastRowAndHoldWhatTheScreensLookUp) {
    const DataApp app;
    for (const TableFile& file : kFiles) {
        (Tables().*file.load)();
        // Loading stops at the first faulty row, so only a table without one matches its number of
        // lines. The last row needs its line break to be counted.
        EXPECT_EQ(file.rowsLoaded(), std::ranges::count(TableDataManager::LoadFromResourceZip(file.path).value(), '\n'))
            << file.path;
    }
    EXPECT_GE(Tables().m_buyprice.size(), 7u);
    for (int kind = 0; kind < 7; ++kind) EXPECT_GT(Tables().m_AnimalSkin.at(kind).price, 0);
    for (const char* key : {"supportmail", "privacypolicy", "termsofservice", "moregame_aos"})
        EXPECT_TRUE(Tables().GetConfigs(key)) << key;
}

TEST(ShippedTables, EveryTextHasItsOwnNumberAndEightWordingsWithTheSamePlaceholders) {
    const DataApp app;
    Tables().Load_LocalizingTable();
    std::set<int> numbers;
    for (const LocalizingT& row : Tables().m_LocalizingData) {
        // The second part of insert's result is false if the number was there already.
        EXPECT_TRUE(numbers.insert(row.index).second) << row.index;
        for (const std::string& wording : {row.ko, row.en, row.ja, row.zh_tw, row.de, row.fr, row.es, row.pt}) {
            EXPECT_NE(wording, "") << row.index;
            EXPECT_EQ(Placeholders(wording), Placeholders(row.en)) << row.index;
        }
    }
}
