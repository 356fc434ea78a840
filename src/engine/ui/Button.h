#pragma once

#include "engine/Input.h"

namespace engine {

/// Makes its node's rectangle something to tap. It brings its own hit area, and has no looks.
class Button : public Component, public PointerHandler {
public:
    explicit Button(Action action = {}) : onClick(std::move(action)) {}

    /// A button that is not interactable still takes the pointer, but does nothing with it.
    bool IsInteractable() const { return m_isInteractable; }
    void SetInteractable(bool interactable) { m_isInteractable = interactable; }

    void OnCreate() override;
    void OnPointerClick(const PointerEvent& event) override;

    Action onClick;

protected:
    virtual void Click();

private:
    bool m_isInteractable = true;
};

/// A button that is on or off, and shows a mark while it is on.
class Toggle final : public Button {
public:
    /// The mark may be null.
    explicit Toggle(Node* mark = nullptr) : m_mark(mark) {}

    bool IsOn() const { return m_isOn; }
    /// Tells `onChanged` when that is a change.
    void SetOn(bool on);
    /// Of the toggles of one group, which are all found below that node, switching one on switches the others off,
    /// and a tap does not switch one off.
    void SetGroup(Node& group) { m_group = &group; }

    void OnCreate() override;

    std::function<void(bool)> onChanged;

private:
    void Click() override;

    Node* m_mark;
    Node* m_group = nullptr;
    bool m_isOn = false;
};

}  // namespace engine
