/*
 * Finds the wording of a numbered text in the current language, and changes and saves that
 * language. A language code becomes its position in kLanguageCodes, which is both the value of
 * Language and the number stored. A lookup finds the row, picks the column with Wording and then
 * resolves the written line breaks, with a further step for Arabic. It reads m_LocalizingData, so
 * the localizing table has to be loaded first.
 */
#include <algorithm>
#include <array>

#include "frame/Debug.h"
#include "frame/data/TableDataManager.h"
#include "frame/save/SecurityPlayerPrefs.h"
#include "platform/Bidi.h"

namespace {

using Language = TableDataManager::Language;

/// In the order of Language.
constexpr std::array<std::string_view, 22> kLanguageCodes{"ko", "en", "ja", "zh_tw", "zh_cn", "hi", "ar", "ru",
                                                          "de", "pl", "fr", "it",    "es",    "pt", "tr", "th",
                                                          "vi", "id", "ms", "uk",    "ro",    "nl"};

// Two characters, a backslash and an 'n': a real line feed would end the row in the table's text.
constexpr std::string_view kWrittenLineBreak = "\\n";

const std::string& Wording(const LocalizingT& row, Language language) {
    switch (language) {
        case Language::KO: return row.ko;
        case Language::JA: return row.ja;
        case Language::ZH_TW: return row.zh_tw;
        case Language::DE: return row.de;
        case Language::FR: return row.fr;
        case Language::ES: return row.es;
        case Language::PT: return row.pt;
        default: return row.en;
    }
}

// The search goes on behind the inserted text, so a replacement that itself contains `from` is not
// replaced again. `from` must not be empty, as an empty one is found at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void TableDataManager::LocalTextSetting(std::string_view getlanguagetype) {
    const auto code = std::ranges::find(kLanguageCodes, getlanguagetype);
    // The position is the enum's value: "zh_tw" stands at 3, which is Language::ZH_TW. A language
    // added to one list needs the same place in the other.
    if (code != kLanguageCodes.end()) m_currentLanguage = static_cast<Language>(code - kLanguageCodes.begin());
    SecurityPlayerPrefs::SetInt(kLanguageKey, static_cast<int>(m_currentLanguage));
    SecurityPlayerPrefs::Save();
}

std::string TableDataManager::GetLocalizeText(int nIndex) const {
    if (m_LocalizingData.empty()) return "NULL Not Load";
    // Rows are searched by their number, not by position, so the table may have gaps; of two rows
    // with the same number the first one counts.
    const auto row = std::ranges::find(m_LocalizingData, nIndex, &LocalizingT::index);
    if (row == m_LocalizingData.end()) {
        Util::Debug::LogError(std::to_string(nIndex) + " : Localizing Data NULL");
        return "NULL Data";
    }
    const std::string& text = Wording(*row, m_currentLanguage);
    // The converter orders a single line, and leaves a text of nothing but numbers as it is.
    if (isArabic()) return platform::ToDisplayOrder(ReplaceAll(text, kWrittenLineBreak, ""));
    return ReplaceAll(text, kWrittenLineBreak, "\n");
}

std::string TableDataManager::GetLocalizeText(int nIndex, std::string_view argument) const {
    // The argument goes in after line breaks and Arabic order are settled, so it is inserted
    // exactly as passed.
    return ReplaceAll(GetLocalizeText(nIndex), "{0}", argument);
}
