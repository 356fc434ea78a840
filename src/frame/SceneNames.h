/*
 * Gives scenes their load names; the splash routine uses `kMainScene`.
 */
#pragma once

inline constexpr const char* kSplashScene = "Splash";
inline constexpr const char* kMainScene = "Threematch";
inline constexpr const char* kEditorScene = "EditorMode";
