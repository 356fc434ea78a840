#pragma once

#include "frame/Engine.h"

/// The base of every window. The window manager makes each once, from its template, and then shows and hides it.
/// From `Close` until it is hidden a window takes no press and no back key, so its handlers need no guard of their own.
class BaseWindow : public Component {
public:
    /// No opening animation takes longer.
    static constexpr float kOpeningSeconds = 0.35f;

    /// Each runs once, when the window is next shown or hidden, and is then cleared.
    Action OpenCall;
    Action CloseCall;

    /// Called every time the window is opened, after it has been shown.
    virtual void OnInit() = 0;

    /// Hides the window after its closing animation, or at once when it has none.
    void Close();
    bool IsClosing() const { return m_isClosing; }
    /// Whether it is closing, or has been shown too recently to have come to rest.
    bool IsAnimating() const { return m_isClosing || engine::Now() < m_shownAt + kOpeningSeconds; }

    /// Overrides call these first.
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetClosing(bool closing);

    Node* m_shield = nullptr;  ///< Lies over the window while it closes, and takes the pointer.
    double m_shownAt = 0;
    bool m_isClosing = false;
};

/// A window on the back-key stack.
class BackBaseWindow : public BaseWindow {
public:
    /// The back key was pressed while this is the topmost window.
    virtual void BackButtonClick() = 0;
};
