/*
 * Polls once a second, in a routine that never ends, for a failed preferences write and for
 * notifications that are due, and shows both on one panel. Each showing is awaited before the next
 * begins, so messages follow one another instead of overwriting the panel's texts.
 */
#include "frame/Toast.h"

#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "frame/data/TableDataManager.h"
#include "frame/time/DeviceNotifications.h"
#include "platform/Preferences.h"

namespace {

constexpr int kNotSavedTitle = 1050;
constexpr int kNotSavedText = 1051;

}  // namespace

Routine Toast::Watch() {
    bool hasWarned = false;  // since the last write that succeeded
    for (;;) {
        co_await Seconds(1);
        if (!engine::App().Preferences().LastWriteFailed()) {
            hasWarned = false;
        } else if (!hasWarned) {
            // Stays set through later rounds, so a lasting failure is announced once; the next
            // successful write clears it.
            hasWarned = true;
            const TableDataManager& texts = *TableDataManager::Instance();
            co_await Show(texts.GetLocalizeText(kNotSavedTitle), texts.GetLocalizeText(kNotSavedText));
        }
        for (const platform::Notification& due : DeviceNotifications().TakeDue(engine::App().Clock().Now())) {
            co_await Show(due.title, due.text);
        }
    }
}

// Takes the texts by value, so the routine owns them for as long as it is suspended.
Routine Toast::Show(std::string title, std::string message) {
    m_title->SetText(title);
    m_message->SetText(message);
    m_panel->SetActive(true);
    co_await Seconds(m_panel->Get<Animator>()->StateLength());
    m_panel->SetActive(false);
}
