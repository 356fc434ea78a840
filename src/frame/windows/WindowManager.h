#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "frame/windows/BaseWindow.h"
#include "frame/windows/WindowIds.h"

/// Opens windows by id, making each once and reusing it. It keeps the stack of open windows with the dim just under the
/// topmost, routes the back key, and decides what the player finds on returning from the background.
class WindowManager final : public Component, public Published<WindowManager> {
public:
    Node* m_windowRoot = nullptr;
    Node* m_background = nullptr;  ///< The dim, a sibling of the windows.

    /// Shows the window on top of the others and runs its `OnInit`; one that is closing is first closed at once.
    /// Null when there is no such window or it is no `T`.
    template <class T = BaseWindow>
    T* Open(WindowIds id, bool isPlayEff = true) {
        return dynamic_cast<T*>(OpenWindow(id, isPlayEff));
    }
    /// Null until the window has been opened once.
    template <class T = BaseWindow>
    T* GetWindow(WindowIds id) const {
        return dynamic_cast<T*>(FindWindow(id));
    }
    bool IsActive(WindowIds id) const;
    bool HasOpenWindow() const { return !m_backWindowList.empty(); }
    /// Whether a window is still springing open or is closing.
    bool IsAnimating() const;
    /// The ids of the windows on the stack, bottom first.
    std::vector<WindowIds> OpenWindows() const;

    /// These hide at once, without the closing animation; `CloseAll` also without a sound.
    void Close(WindowIds id) { Close(FindWindow(id)); }
    void Close(BaseWindow* win);
    void CloseAll();

    void BackgroundSetting() const;

    /// A copy of the template of that name under the window root; null when there is none.
    Node* Load(std::string_view path) const;
    static Node& AddChild_No_Position(Node& parent, const Template& recipe);
    static void SetActive(Node* object, bool active);

    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    BaseWindow* OpenWindow(WindowIds id, bool isPlayEff);
    BaseWindow* FindWindow(WindowIds id) const;
    BaseWindow* CreateWindow(WindowIds id);
    void Hide(BaseWindow& window);
    void Unstack(const BaseWindow& window);

    void OnBackKey();
    void OnBackKeyWithoutWindow();
    void OnReturn();

    std::vector<Handle<BackBaseWindow>> m_backWindowList;  ///< Bottom first.
    std::map<WindowIds, Handle<BaseWindow>> m_windowList;
    bool isPause = false;
};
