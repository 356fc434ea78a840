/*
 * Hides every caption, shows the chosen one, fades it out and then gives the object back to the
 * pool.
 */
#include "abilities/effects/ComboText.h"

#include "engine/text/Text.h"
#include "frame/widgets/ArchedText.h"

void ComboText::Play(int index) {
    for (ArchedText* caption : text_ArchedText) caption->GetNode().SetActive(false);
    if (index < 0 || index >= std::ssize(text_ArchedText)) {
        Restore();
        return;
    }
    ArchedText& caption = *text_ArchedText[index];
    caption.GetNode().SetActive(true);
    caption.UpdateCurveMesh();
    Text& text = *caption.textComponent;
    // An earlier use may have faded this caption to 0, and a pooled object keeps that.
    text.SetAlpha(1);
    tween::Sequence(GetNode()).AppendInterval(1).Append(tween::Fade(text, 0, 0.3f)).OnComplete([this] { Restore(); });
}
