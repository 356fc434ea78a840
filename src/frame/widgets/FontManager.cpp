/*
 * Sets font, fitting and language tag on a node's text each time it is enabled; a change of
 * language shows on the next enabling or call.
 */
#include "frame/widgets/FontManager.h"

#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"

namespace {

using Language = TableDataManager::Language;

/// Only these languages are set differently from English.
std::string_view TagOf(Language language) {
    switch (language) {
        case Language::KO: return "ko";
        case Language::JA: return "ja";
        case Language::ZH_TW: return "zh-tw";
        default: return "en";
    }
}

}  // namespace

void FontManager::FontSetting() {
    Text* text = GetNode().Get<Text>();
    if (!text) return;
    const Language language = TableDataManager::Instance()->CurrentLanguage();
    text->SetBestFit(true);
    text->SetFont(language == Language::KO ? FontName_Ko_Regular : FontName_FredokaOne_Regular);
    // Japanese and Chinese share code points whose shapes differ, so the font alone is not enough.
    text->SetLanguage(TagOf(language));
}
