#pragma once

#include "frame/Engine.h"

/// Both show the same spinner.
enum class LoadingType { Circle = 0, Icon = 1 };

/// The busy overlay, which covers the whole screen while the game waits for an outside service.
class Loading final : public Component, public Published<Loading> {
public:
    Node* root = nullptr;
    Node* loading1 = nullptr;  ///< The spinner.

    void SetShow(bool v, LoadingType type = LoadingType::Circle);
    bool IsShown() const { return m_isShow; }

    void OnStart() override;

private:
    bool m_isShow = false;
};
