#pragma once

#include "frame/Engine.h"

/// Fills a text with a row of the text table, and keeps it in the player's language for as long as it is shown.
class TextLocalization final : public Component {
public:
    explicit TextLocalization(int textIndex = 0) : TextIndex(textIndex) {}

    /// To be raised when the language has changed.
    static inline Signal<> ChangeCall;

    /// The text of its own node unless set.
    Text* m_text = nullptr;
    int TextIndex;

    /// Reads the wording again, and has the node's `FontManager` choose the font again.
    void Change();

    void OnEnable() override;
    void OnDisable() override { ChangeCall.Remove(this); }

private:
    void Fill();
};
