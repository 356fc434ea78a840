/*
 * Holds what all layers share: resetting a pooled layer for its next use, choosing its sprite, and
 * moving its picture in pulses and shakes. `OnCreate` notes where the template has the picture,
 * and `Init` and the pulse rely on that place, so it must run before them. A layer may have no
 * picture, and then these steps are skipped.
 */
#include "match/layers/Panel.h"

#include "engine/draw/SpriteRenderer.h"
#include "frame/widgets/UIMask.h"
#include "match/MatchManager.h"
#include "match/pieces/Item.h"
#include "screens/stage/UI_ThreeMatch.h"

void Panel::OnCreate() {
    if (!m_SpriteRender) m_SpriteRender = GetNode().GetInChildren<SpriteRenderer>();
    if (m_SpriteRender) m_pictureHome = m_SpriteRender->GetNode().LocalPosition();
}

void Panel::Init(Board* board, PanelType type, int def, int val, const std::string& /*addInfo*/) {
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
    bShaking = false;

    // Its last use may have ended in the middle of a shake, a pulse or a fade.
    GetNode().SetLocalScale(1);
    if (!m_SpriteRender) return;
    m_SpriteRender->GetNode().SetLocalPosition(m_pictureHome).SetLocalScale(1);
    m_SpriteRender->SetAlpha(1);
}

void Panel::Brust(Board* /*arroundRoot*/, Answer Complete) {
    Complete(false, this);
}

// With three sprites, 3 shows the last entry, while 0 and 4 change nothing, so a layer that is
// used up keeps the picture of its last hit.
void Panel::SetSprite(int def) {
    if (m_SpriteRender && def >= 1 && def <= std::ssize(List_Sprite)) m_SpriteRender->SetSprite(List_Sprite[def - 1]);
}

void Panel::SetVisible(bool visible) {
    if (m_SpriteRender) m_SpriteRender->GetNode().SetActive(visible);
}

void Panel::PlaySpriteAni() {
    if (!m_SpriteRender) return;
    Node& picture = m_SpriteRender->GetNode();
    picture.SetLocalScale(1).SetLocalDepth(m_pictureHome.z - 0.2f);
    // Ends a pulse still under way, or two of them would set the scale against each other.
    m_pulse.Kill();
    m_pulse = tween::Sequence(picture)
                  .Append(tween::Scale(picture, 1.5f, 0.3f).SetEase(Ease::OutBack))
                  .AppendInterval(0.2f)
                  .Append(tween::Scale(picture, 1, 0.3f).SetEase(Ease::InBack))
                  .OnComplete([this, &picture] { picture.SetLocalDepth(m_pictureHome.z); });
}

// A shake begun during another would take a jittered place for the resting one and leave the
// picture off centre.
void Panel::Shake(float power) {
    if (m_SpriteRender && !bShaking) StartRoutine(Co_Shake(5, power));
}

Routine Panel::Co_Shake(int steps, float power) {
    bShaking = true;
    Node& picture = m_SpriteRender->GetNode();
    const Vec3 rest = picture.LocalPosition();
    for (int step = 0; step < steps; ++step) {
        const float dx = LooksRandom().Range(-power / 2, power / 2);
        const float dy = LooksRandom().Range(-power / 2, power / 2);
        picture.SetLocalPosition(rest.x + dx, rest.y + dy);
        co_await NextFrame();
    }
    picture.SetLocalPosition(rest.x, rest.y);
    bShaking = false;
}

void Panel::OnPointerDown(const engine::PointerEvent& event) {
    if (event.button != engine::MouseButton::Left || !Item::IsTouchAllowed()) return;
    if (MatchManager::Instance()->m_TouchState == TouchState::CashItemUse)
        UI_ThreeMatch::Instance()->CashItemUse(m_Board);
}

float Panel::DepthOf(PanelType type) {
    const auto value = static_cast<float>(type);
    // Type 5 gives 0.05, and type -3 gives -0.53. The extra half keeps the two groups well apart.
    return value > 0 ? value / 100 : value / 100 - 0.5f;
}

void Panel::CoverCell(UIMask& mask, float parentDepth) {
    // Taking off the parent's depth cancels it, so the mask ends up at half its own depth from the
    // cell, whichever layer carries it.
    mask.GetNode().SetLocalPosition(
        {-MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2, mask.depth / 2 - parentDepth});
}
