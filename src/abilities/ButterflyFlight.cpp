/*
 * Flies a butterfly from a cell to a chosen target and lets it strike there. The target is
 * reserved at launch and released on landing, just before it is burst. What the landing needs
 * travels in a Flight that the tween's completion callback copies. A special that the butterfly
 * carries goes off at the target, after which the butterfly is dismissed.
 */
#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "engine/animation/Skeleton.h"
#include "frame/sound/SoundManager.h"
#include "match/Board.h"
#include "match/pieces/ButterFlyItem.h"

/// A butterfly on its way, and what it does on landing.
struct AbilityManager::Flight {
    // A handle, since the butterfly may be gone before the flight ends.
    Handle<ButterFlyItem> bf;
    Board* targetBoard;
    // Noted at launch: a butterfly that starts on jam brings jam to its target.
    bool isJam;
    ItemType combine;
    ColorType combinecolor;
};

namespace {

constexpr float kSpeed = 3;        // world units a second
constexpr float kShortest = 0.8f;  // seconds
constexpr float kLongest = 1.6f;

/// Keeps bursts, falls and other butterflies away from the target.
void Reserve(Board& cell, bool reserved) {
    cell.IsItemBrusting = cell.IsPanelBrusting = cell.IsDropAnim = reserved;
}

void Face(ButterFlyItem& bf, Vec2 heading) {
    bf.GetNode().SetLocalRotation(glm::degrees(std::atan2(heading.y, heading.x)) + bf.ImageAngle);
}

/// Adds sideways moves that come to nothing: one bend for a short flight, an S for a longer one.
void AddSway(const Tween& flight, Node& node, Vec3 sway, float seconds) {
    if (seconds <= kShortest) {
        flight.Insert(0, tween::MoveBy(node, sway, seconds / 2).SetEase(Ease::OutSine));
        flight.Insert(seconds / 2, tween::MoveBy(node, -sway, seconds / 2).SetEase(Ease::InSine));
        return;
    }
    // The moves add up to zero, +1/2 - 1 + 1/2, so the sway does not shift the landing point. A
    // 1.2 s flight bends for 0.3, 0.6 and 0.3 s.
    flight.Insert(0, tween::MoveBy(node, sway / 2.f, seconds / 4).SetEase(Ease::OutSine));
    flight.Insert(seconds / 4, tween::MoveBy(node, -sway, seconds / 2).SetEase(Ease::InOutSine));
    flight.Insert(seconds * 3 / 4, tween::MoveBy(node, sway / 2.f, seconds / 4).SetEase(Ease::InSine));
}

/// The flight along `way`, which runs to its end for as long as `owner` lasts.
Tween Fly(Node& owner, ButterFlyItem& bf, Vec2 way, float seconds) {
    Node& node = bf.GetNode();
    Node& shadow = bf.m_shadow->GetNode();
    // A zero vector cannot be normalized, so a flight that goes nowhere keeps it as it is.
    const Vec2 dir = way == Vec2(0) ? way : glm::normalize(way);
    const float side = LooksRandom().CoinFlip() ? -1 : 1;
    Face(bf, dir);

    const Tween flight = tween::Sequence(owner);
    flight.Insert(0, tween::Scale(node, 1.75f, seconds / 2).SetEase(Ease::OutCubic));
    flight.Insert(seconds / 2, tween::Scale(node, 1, seconds / 2).SetEase(Ease::InCubic));
    flight.Insert(0, tween::MoveBy(node, Vec3(way, 0), seconds).SetEase(Ease::Linear));
    // Sideways is the heading turned by a quarter circle. The width grows with duration: 0.8 * 0.2
    // = 0.16 at the shortest, 1.6 * 1.0 = 1.6 at the longest. Below 0.6 s the sign would flip.
    AddSway(flight, node, Vec3(-dir.y, dir.x, 0) * (side * seconds * (seconds - 0.6f)), seconds);
    flight.Insert(0, tween::Scale(shadow, 0.3f, 0.5f).SetEase(Ease::Linear));
    flight.Insert(0.8f * seconds, tween::Scale(shadow, 0.5f, 0.3f).SetEase(Ease::Linear));
    // Turns the butterfly by its real movement since the last update, so it also follows the sway.
    // A frame without movement keeps the old angle.
    return flight.OnUpdate([flyer = Handle(&bf), pos2 = Vec2(node.Position())]() mutable {
        if (!flyer) return;
        const Vec2 position = flyer->GetNode().Position();
        if (position != pos2) Face(*flyer, position - pos2);
        pos2 = position;
    });
}

}  // namespace

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine, ColorType combinecolor) {
    Board* targetBoard = GetFlyTargetBoard(bd->IsJamBoard);
    if (!targetBoard) return;
    // Must precede the next search: IsFree rejects a reserved cell, which steers later butterflies
    // elsewhere.
    Reserve(*targetBoard, true);

    auto& bf = dynamic_cast<ButterFlyItem&>(*bd->CreateItem(ItemType::Butterfly, color));
    bf.Animation_Fly();
    bf.SetLineSprite(combine);
    MoveForward(bf, 1);

    const Vec2 way = targetBoard->GetBoardPos() - bf.GetNode().Position();
    // Three units take 1 s; one unit would take 0.33 s and is raised to 0.8, six would take 2 s
    // and are cut to 1.6.
    const float seconds = std::clamp(glm::length(way) / kSpeed, kShortest, kLongest);
    SoundManager::Instance()->PlayEffect("butterfly_ready", false, seconds);
    if (combine == ItemType::Bomb) m_EffectMgr->SignEffect(&bf, seconds, 1);

    const Flight flight{&bf, targetBoard, bd->IsJamBoard, combine, combinecolor};
    // The tween belongs to the manager's node, not the butterfly's, so the landing releases the
    // target even if the butterfly has gone.
    Fly(GetNode(), bf, way, seconds).OnComplete([this, flight] { Land(flight); });
}

void AbilityManager::Land(const Flight& flight) {
    Board* target = flight.targetBoard;
    // Must come before the burst, because these flags keep bursts away from the cell.
    Reserve(*target, false);
    if (flight.isJam) target->JamPanelCreate(0);
    target->Brust(false, 0, true, true);

    const auto dismiss = [bf = flight.bf] {
        if (!bf) return;
        bf->Animation_Stop();
        bf->ReStore(1);  // its trail fades meanwhile
    };
    // The bomb gets the dismissal as its completion action, so the butterfly stays until the
    // blast. The other cases dismiss it right after firing.
    if (flight.combine == ItemType::Bomb) return Ability_Bomb(target, flight.bf.Get(), 1, false, dismiss);
    FireLine(flight.combine, target, flight.combinecolor);
    dismiss();
}
