#pragma once

#include <string_view>

#include "frame/Engine.h"

/// Gives the text on its node the font of the player's language, and makes it shrink to fit its box.
class FontManager final : public Component {
public:
    /// Names in the settings' "fonts": for Korean, and for every other language.
    static constexpr std::string_view FontName_Ko_Regular = "ONE Mobile POP";
    static constexpr std::string_view FontName_FredokaOne_Regular = "Fredoka One";

    void FontSetting();

    void OnEnable() override { FontSetting(); }
};
