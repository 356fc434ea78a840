/*
 * Creates, shows, stacks and hides windows. Opening finds the window in m_windowList or makes it
 * from its template, activates it, and puts it at the end of the stack if it is a BackBaseWindow.
 * Hiding takes it off the stack before deactivating it but keeps it in the list for reuse.
 * Whatever changes the stack calls BackgroundSetting afterwards, which puts the dim under the
 * topmost window.
 */
#include "frame/windows/WindowManager.h"

#include "engine/Scene.h"
#include "frame/sound/SoundManager.h"
#include "services/AdManager.h"

BaseWindow* WindowManager::OpenWindow(WindowIds id, bool isPlayEff) {
    BaseWindow* window = FindWindow(id);
    if (!window) window = CreateWindow(id);
    if (!window) return nullptr;

    // Ends a running close now. Deactivating drops the pending end handler and runs the close
    // action, so that the activation below counts as a fresh opening.
    if (window->IsClosing()) Hide(*window);
    window->GetNode().SetActive(true);
    const AdManager* ads = AdManager::Instance();
    if (isPlayEff && !(ads && ads->IsShowAd())) SoundManager::Instance()->PlayEffect("popup");
    if (auto* stacked = dynamic_cast<BackBaseWindow*>(window)) {
        // Removed first, so that a window opened twice is on the stack once, at its end.
        Unstack(*stacked);
        stacked->GetNode().SetSiblingIndex(m_windowRoot->ChildCount());
        m_backWindowList.emplace_back(stacked);
    }
    window->OnInit();
    // Comes last, since OnInit may itself open or close windows.
    BackgroundSetting();
    return window;
}

BaseWindow* WindowManager::FindWindow(WindowIds id) const {
    const auto found = m_windowList.find(id);
    return found == m_windowList.end() ? nullptr : found->second.Get();
}

BaseWindow* WindowManager::CreateWindow(WindowIds id) {
    Node* node = Load(WindowTemplateName(id));
    if (!node) return nullptr;
    auto* window = node->Get<BaseWindow>();
    if (window) {
        m_windowList[id] = window;
    } else {
        // Without a BaseWindow nothing would track the copy, and it would stay under the root.
        node->Destroy();
    }
    return window;
}

bool WindowManager::IsActive(WindowIds id) const {
    const BaseWindow* window = FindWindow(id);
    return window && window->GetNode().IsActive();
}

bool WindowManager::IsAnimating() const {
    return std::ranges::any_of(m_backWindowList, [](const auto& window) { return window && window->IsAnimating(); });
}

std::vector<WindowIds> WindowManager::OpenWindows() const {
    std::vector<WindowIds> ids;
    for (const auto& stacked : m_backWindowList) {
        for (const auto& [id, window] : m_windowList) {
            // The stack holds no ids, so each entry is matched against the map; the outer loop
            // keeps the stack's order.
            if (window == stacked.Get() && IsActive(id)) ids.push_back(id);
        }
    }
    return ids;
}

void WindowManager::Close(BaseWindow* win) {
    if (!win) return;
    Hide(*win);
    SoundManager::Instance()->PlayEffect("popup");
    BackgroundSetting();
}

void WindowManager::CloseAll() {
    for (const auto& [id, window] : m_windowList) {
        // A close action may open a window and so add to the map; std::map iterators stay valid
        // through insertion.
        if (window) Hide(*window);
    }
    BackgroundSetting();
}

void WindowManager::Hide(BaseWindow& window) {
    // Off the stack first: its close action may open it again.
    Unstack(window);
    window.GetNode().SetActive(false);
}

void WindowManager::Unstack(const BaseWindow& window) {
    // Also drops entries whose window no longer exists.
    std::erase_if(m_backWindowList, [&](const auto& stacked) { return !stacked || stacked.Get() == &window; });
}

void WindowManager::BackgroundSetting() const {
    const BackBaseWindow* top = m_backWindowList.empty() ? nullptr : m_backWindowList.back().Get();
    m_background->SetActive(top != nullptr);
    if (!top) return;
    // Moved to the end first, so that the dim no longer counts below the window. From dim 0 and
    // window 3, this gives dim 3 and window 2; taking index 2 then pushes the window up to 3, just
    // above the dim.
    m_background->SetSiblingIndex(m_windowRoot->ChildCount());
    m_background->SetSiblingIndex(top->GetNode().SiblingIndex());
}

Node* WindowManager::Load(std::string_view path) const {
    const Template* recipe = GetNode().GetScene().FindTemplate(path);
    return recipe ? &AddChild_No_Position(*m_windowRoot, *recipe) : nullptr;
}

Node& WindowManager::AddChild_No_Position(Node& parent, const Template& recipe) {
    return parent.Instantiate(recipe).SetLocalScale(1).SetActive(true);
}

void WindowManager::SetActive(Node* object, bool active) {
    if (object) object->SetActive(active);
}
