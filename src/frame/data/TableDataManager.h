#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Singleton.h"
#include "frame/data/TableRows.h"

/// The eight data tables, and the texts in the player's language. Start-up loads each table once. A table that is
/// missing stays empty; a faulty row ends its table there, and the rows before it stay.
class TableDataManager final : public Singleton<TableDataManager> {
public:
    /// Saved as its number. KO, EN, JA, ZH_TW, DE, FR, ES and PT have their own wording; the others read English.
    enum class Language {
        KO,
        EN,
        JA,
        ZH_TW,
        ZH_CN,
        HI,
        AR,
        RU,
        DE,
        PL,
        FR,
        IT,
        ES,
        PT,
        TR,
        TH,
        VI,
        ID,
        MS,
        UK,
        RO,
        NL
    };

    static constexpr const char* kTypeName = "TableDataManager";
    /// The secure preference that holds the chosen language.
    static constexpr std::string_view kLanguageKey = "CurrenLanguage";

    std::vector<LocalizingT> m_LocalizingData;
    std::vector<DailyReward> m_DailyReward;
    std::vector<ShopList> m_ShopList;
    std::vector<BuyPrice> m_buyprice;
    std::map<int, std::vector<GPGSAchivement>> m_achivement;
    std::vector<FreeBox> m_FreeBoxlist;
    std::map<std::string, Configs, std::less<>> m_Configs;
    std::map<int, AnimalSkin> m_AnimalSkin;

    void Load_LocalizingTable();
    void Load_Shop();
    void Load_DailyReward();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_FreeBoxReward();
    void Load_Configs();
    void Load_AnimalSkin();
    static std::optional<std::string> LoadFromResourceZip(const std::string& path);

    /// The steps of that family in order; null when it has none.
    const std::vector<GPGSAchivement>* GetAchivements(int type) const;
    std::optional<std::string> GetConfigs(std::string_view key) const;

    Language CurrentLanguage() const { return m_currentLanguage; }
    /// Does not save.
    void CurrentLanguage(Language language) { m_currentLanguage = language; }
    bool isArabic() const { return m_currentLanguage == Language::AR; }

    /// Chooses the language of that code ("en", "zh_tw"), or keeps the current one for an unknown code, and saves it.
    void LocalTextSetting(std::string_view getlanguagetype);

    /// "NULL Not Load" before the table is loaded, "NULL Data" for a number that it lacks.
    std::string GetLocalizeText(int nIndex) const;
    /// The same with "{0}" replaced by `argument`.
    std::string GetLocalizeText(int nIndex, std::string_view argument) const;

private:
    Language m_currentLanguage = Language::EN;
};
