#pragma once

#include "engine/text/Text.h"
#include "frame/Engine.h"
#include "frame/data/TableDataManager.h"
#include "services/local/LocalServices.h"

/// Keeps the text on its node at the status of one of the local ad service's units.
class AdStatusLabel final : public Component {
public:
    /// The texts of the statuses follow `firstText` in their order.
    AdStatusLabel(platform::AdFormat format, int firstText) : m_format(format), m_firstText(firstText) {}

    void OnUpdate() override {
        const int status = static_cast<int>(LocalServices::Get().ads.StatusOf(m_format));
        GetNode().Get<Text>()->SetText(TableDataManager::Instance()->GetLocalizeText(m_firstText + status));
    }

private:
    platform::AdFormat m_format;
    int m_firstText;
};
