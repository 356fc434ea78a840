/*
 * Alternates two sprite nodes, one with open eyes and one with closed, after random waits. Which
 * node is active is the only record of the state, and a single routine handle drives the changes,
 * so restarting first stops the old loop.
 */
#include "match/pieces/ItemEyeAni.h"

#include "engine/draw/SpriteRenderer.h"

// An index past the end of a list falls back to its first sprite.
void ItemEyeAni::SetColor(int idx) {
    m_open->SetSprite(m_openSprite[idx < std::ssize(m_openSprite) ? idx : 0]);
    m_close->SetSprite(m_closeSprite[idx < std::ssize(m_closeSprite) ? idx : 0]);
    ShowOpen(LooksRandom().CoinFlip());
    // Anew, or eyes that have just closed would sit out the wait of open ones.
    StartBlinking();
}

// The routine stops first, or its next turn would show an eye again.
void ItemEyeAni::Hide() {
    m_blinking.Stop();
    m_open->GetNode().SetActive(false);
    m_close->GetNode().SetActive(false);
}

void ItemEyeAni::OnEnable() {
    StartBlinking();
}

void ItemEyeAni::ShowOpen(bool open) {
    m_open->GetNode().SetActive(open);
    m_close->GetNode().SetActive(!open);
}

void ItemEyeAni::StartBlinking() {
    m_blinking.Stop();
    m_blinking = StartRoutine(Co_Blink());
}

Routine ItemEyeAni::Co_Blink() {
    while (true) {
        // The ranges are named after the change they lead to: open eyes wait for the closing time.
        const bool isOpen = m_open->GetNode().IsActive();
        const float seconds = isOpen ? LooksRandom().Range(m_closeMinTime, m_closeMaxTime)
                                     : LooksRandom().Range(m_openMinTime, m_openMaxTime);
        co_await Seconds(seconds);
        ShowOpen(!isOpen);
    }
}
