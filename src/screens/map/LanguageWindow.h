/*
 * Gives each language a click handler that passes a fixed code to Choose. Choose switches the text
 * table, runs OnInit again to move the mark and reload the title, then has Change refresh the
 * other texts.
 */
#pragma once

#include <string_view>
#include <vector>

#include "frame/windows/BaseWindow.h"

/// The choice of language. It takes effect at once, in every text on screen.
class LanguageWindow final : public BackBaseWindow {
public:
    // The order has to match the numbers of CurrentLanguage, because OnInit shows the entry whose
    // index equals that number.
    std::vector<Node*> m_languageList;  ///< The mark of each language, by its number.
    Text* m_titletxt = nullptr;

    void ko_Click() { Choose("ko"); }
    void en_Click() { Choose("en"); }
    void ja_Click() { Choose("ja"); }
    void ch_tw_Click() { Choose("zh_tw"); }
    void ch_cn_Click() { Choose("zh_cn"); }
    void hi_Click() { Choose("hi"); }
    void ar_Click() { Choose("ar"); }
    void ru_Click() { Choose("ru"); }
    void de_Click() { Choose("de"); }
    void pl_Click() { Choose("pl"); }
    void fr_Click() { Choose("fr"); }
    void it_Click() { Choose("it"); }
    void es_Click() { Choose("es"); }
    void pt_Click() { Choose("pt"); }
    void tr_Click() { Choose("tr"); }
    void th_Click() { Choose("th"); }
    void vi_Click() { Choose("vi"); }
    void id_Click() { Choose("id"); }
    void ms_Click() { Choose("ms"); }
    void uk_Click() { Choose("uk"); }
    void ro_Click() { Choose("ro"); }
    void nl_Click() { Choose("nl"); }
    void ExitClick() { Close(); }

    void OnInit() override;
    void BackButtonClick() override { Close(); }

private:
    void Choose(std::string_view code);
    static void Change();

    // Follows the table in OnInit; the handlers do not set it.
    int m_nowLanguageindex = 0;
};
