#pragma once

#include <string_view>

#include "frame/Engine.h"
#include "frame/windows/IAniWindow.h"

/// A closing animation that the animator of its node plays while a flag is set. The `Popup_pop` methods of the three
/// kinds below are the events with which their clips end.
class AniWindow : public Component, public IAniWindow {
public:
    static constexpr const char* kToTop = "TO_TOP";
    static constexpr const char* kToBottom = "TO_BOTTOM";
    static constexpr const char* kComebackGame = "COMEBACK_GAME";

    void CloseAni() override { SetFlag(m_closeFlag, true); }
    void OnCreate() override;

protected:
    explicit AniWindow(std::string_view closeFlag) : m_closeFlag(closeFlag) {}
    void EndAni(std::string_view flag);

private:
    void SetFlag(std::string_view flag, bool value) const;

    std::string_view m_closeFlag;
    Animator* ani = nullptr;
};

/// For a window that pops up over a screen.
class Child final : public AniWindow {
public:
    Child() : AniWindow(kToTop) {}
    void Popup_pop() { EndAni(kToTop); }
};

/// For a window that leaves either for the world map or for the stage.
class Parent final : public AniWindow {
public:
    Parent() : AniWindow(kToBottom) {}
    void Popup_pop_WorldMap() { EndAni(kToBottom); }
    void Popup_pop_Game() { EndAni(kComebackGame); }
};

/// For a window that slides through the screen.
class Banner final : public AniWindow {
public:
    Banner() : AniWindow(kToBottom) {}
    void Popup_pop() { EndAni(kToBottom); }
};
