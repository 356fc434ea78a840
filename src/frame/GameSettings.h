#pragma once

namespace platform {
class Settings;
}

/// Asks for every setting that the game reads, with the kind it reads it as, and throws `std::runtime_error` naming
/// the first that is missing or of another kind. Called as the game starts, before a window opens: most settings are
/// first read deep into the start-up or only when a service first acts, and a file without one would otherwise open
/// the game and then end it. A font may go without a setting, since it then falls back to its own face; one that is
/// given must be a text. The time server's port must be a whole number from 1 to 65535, and its host hold no NUL.
void CheckGameSettings(const platform::Settings& settings);
