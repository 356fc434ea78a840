#pragma once

namespace platform {
class Settings;
}

/// Asks for every setting that the game reads, with the kind it reads it as, and throws `std::runtime_error` naming
/// the first that is missing or of another kind. Called as the game starts, before a window opens: most settings are
/// first read deep into the start-up or only when a service first acts, and a file without one would otherwise open
/// the game and then end it. The font settings are left out, since a font without one falls back to its own face.
void CheckGameSettings(const platform::Settings& settings);
