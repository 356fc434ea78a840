// The display's goal panel, and the icons that fly to it from the board.

#include "abilities/effects/Bezier.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "frame/ObjectPool.h"
#include "frame/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "screens/stage/GetMissionItem.h"
#include "screens/stage/GoalItem.h"
#include "screens/stage/UI_ThreeMatch.h"
#include "services/FirebaseManager.h"

/// A quadratic curve in the UI camera's world, and how much of it the first step covers.
struct UI_ThreeMatch::Flight {
    /// It swings out to either side of the screen's middle, by `leastSwing` to 3 world units more.
    Flight(Vec3 from, Vec3 to, float leastSwing, float fullSpeed, int sequence)
        : First(from), End(to), speed(std::max(0.f, fullSpeed - 0.003f * static_cast<float>(sequence))) {
        const float swing = LooksRandom().Range(leastSwing, leastSwing + 3);
        Middle = {LooksRandom().CoinFlip() ? -swing : swing, (First.y + End.y) / 2, 0};
    }

    Vec3 First;
    Vec3 Middle;
    Vec3 End;
    // Share of the curve covered per step. A higher sequence starts slower, which pulls icons sent
    // together apart: from 0.025, sequence 5 starts at 0.010, and from sequence 9 on the start is
    // 0 and only the acceleration in Fly moves the icon.
    float speed;
};

// Slots beyond the goals are hidden, and goals beyond the slots are not shown.
void UI_ThreeMatch::MissionInit(const std::vector<MissionInfo>& listInfo) {
    FirebaseManager::Instance()->LogScreen("ThreeMatch Screen ", MatchManager::Instance()->m_StageIndex);
    m_stageText->SetText(MatchManager::Instance()->GetStageText());
    for (std::size_t i = 0; i < m_listGoalItem.size(); ++i) {
        m_listGoalItem[i]->GetNode().SetActive(i < listInfo.size());
        if (i < listInfo.size()) m_listGoalItem[i]->SetInfo(listInfo[i]);
    }
}

// The index is that of the slot, in the order MissionInit filled them. The slot swells to 1.2 and
// is back at 1 after 0.15 seconds.
void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    m_listGoalItem[index]->SetLabel(info.count, false, true);
    Node& slot = m_listGoalItem[index]->GetNode();
    tween::Sequence(slot).Append(tween::Scale(slot, 1.2f, 0.1f)).Append(tween::Scale(slot, 1, 0.05f));
}

// With `scale` the icon first swells in place, which holds the flight back by 0.7 seconds. The
// path is fixed at the start, so a slot that moves later is not followed.
Routine UI_ThreeMatch::GetMissionItemAnim(Vec3 target, int index, MissionKind kind, int sequence, bool scale,
                                          Action action) {
    const Flight flight(BoardToUi(target), m_listGoalItem[index]->GetNode().Position(), 2, 0.025f, sequence);
    const auto icon = TakeMissionItem(GoalItem::GetMissionSpriteName(kind), flight.First);
    if (scale) {
        Node& image = icon->m_image->GetNode();
        tween::Scale(image, 1.5f, 0.2f).SetEase(Ease::OutQuart);
        co_await Seconds(0.5f);
        // ClearMissionItemAnim may have taken the icon during the wait, and its image must not be
        // touched then.
        if (icon) tween::Scale(image, 1, 0.2f).SetEase(Ease::InQuart);
        co_await Seconds(0.2f);
    }
    // If the icon is gone by now, Fly ends at once and the action is not run.
    co_await Fly(icon, flight, std::move(action));
}

Routine UI_ThreeMatch::GetMissionItemAnim_Stele(Vec3 target, int index, MissionKind kind, int sequence, bool scale,
                                                int steletype, Action action) {
    const Flight flight(BoardToUi(target), m_listGoalItem[index]->GetNode().Position(), 1, 0.02f, sequence);
    // The type picks the picture by a suffix: type 2 adds "_02" to the goal's sprite name.
    const std::string spriteName = std::string(GoalItem::GetMissionSpriteName(kind)) + "_0" + std::to_string(steletype);
    const auto icon = TakeMissionItem(spriteName, flight.First);
    Node& image = icon->m_image->GetNode();

    if (scale) tween::Scale(image, 1.3f, 0.2f);
    const auto turnTo = [&image](float degrees) { return tween::Rotate(image, degrees, 0.1f).SetEase(Ease::Linear); };
    // The wait follows the tween itself instead of a fixed time, so the wobble can be changed
    // without adjusting a number here.
    const Tween wobble =
        tween::Sequence(image).Append(turnTo(-10)).Append(turnTo(10).SetLoops(6, LoopType::Yoyo)).Append(turnTo(0));
    while (wobble.IsActive()) co_await NextFrame();
    // Checked before the sound, so an icon that was cleared away falls silent too.
    if (!icon) co_return;

    if (scale) tween::Scale(image, 1, 0.2f);
    SoundManager::Instance()->PlayEffect("object_down");
    co_await Fly(icon, flight, std::move(action));
}

// Each icon taken is also listed in m_loadedMissionItemTemps, where it stays until Fly lands it or
// ClearMissionItemAnim collects it.
Handle<GetMissionItem> UI_ThreeMatch::TakeMissionItem(std::string_view spriteName, Vec3 place) {
    auto* icon = ShowPooled(PF_GetMissionItem).Get<GetMissionItem>();
    icon->SetSprite(spriteName).GetNode().SetPosition(place);
    icon->OnLateUpdate();  // a new copy is drawn once before its hooks run
    return m_loadedMissionItemTemps.emplace_back(icon);
}

// Moves the icon once a frame, a little faster each time, and turns it once around over the whole
// curve. When the handle empties on the way, the loop ends without running the action.
Routine UI_ThreeMatch::Fly(Handle<GetMissionItem> icon, Flight flight, Action action) {
    for (float Delta = 0; icon;) {
        flight.speed += 0.01f * kDeltaTime;
        Delta += flight.speed;
        if (Delta > 1) {
            // The icon leaves the list before it returns to the pool, so a later
            // ClearMissionItemAnim cannot return it a second time. The action comes last, when the
            // icon is no longer in use.
            std::erase(m_loadedMissionItemTemps, icon.Get());
            ObjectPool::Instance()->Restore(icon->GetNode());
            RunOnce(action);
            co_return;
        }
        icon->m_image->GetNode()
            .SetLocalRotation(Delta * 360)
            .SetPosition(Bezier::Bezier2(flight.First, flight.Middle, flight.End, Delta));
        co_await NextFrame();
    }
}

void UI_ThreeMatch::ClearMissionItemAnim() {
    ObjectPool* pool = ObjectPool::Instance();
    // The list is emptied before the first icon is returned, so the loop works on a list of its
    // own. Handles may be empty, and the pool itself may be gone.
    for (const auto& icon : std::exchange(m_loadedMissionItemTemps, {})) {
        if (icon && pool) pool->Restore(icon->GetNode());
    }
}
