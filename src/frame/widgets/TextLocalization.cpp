/*
 * Fills the text on enable and subscribes to ChangeCall, so that a language change while it is
 * enabled fills it again and then resets the font.
 */
#include "frame/widgets/TextLocalization.h"

#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"
#include "frame/widgets/FontManager.h"

void TextLocalization::OnEnable() {
    Fill();
    ChangeCall.Add(this, [this] { Change(); });
}

void TextLocalization::Change() {
    Fill();
    if (auto* fonts = GetNode().Get<FontManager>()) fonts->FontSetting();
}

void TextLocalization::Fill() {
    if (!m_text) m_text = GetNode().Get<Text>();
    if (m_text) m_text->SetText(TableDataManager::Instance()->GetLocalizeText(TextIndex));
}
