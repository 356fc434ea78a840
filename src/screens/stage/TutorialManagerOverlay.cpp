// What a tutorial page shows: the talk box, the holes in the dim, the arrow, the finger and the buttons.

#include <algorithm>

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/ObjectPool.h"
#include "frame/data/TableDataManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/widgets/UIMask.h"
#include "match/MatchManager.h"
#include "screens/stage/TutorialManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

constexpr int kNextText = 91;
constexpr int kSkipText = 92;
constexpr int kDoneText = 93;

void Inscribe(const Node& node, int text) {
    node.GetInChildren<Text>()->SetText(TableDataManager::Instance()->GetLocalizeText(text));
}

/// Null when the display has no such object.
Node* ObjectOf(const TutorialInfo& page, const TargetInfo& target) {
    if (target.type != UIType::ThreeMatch) return nullptr;
    for (const TutorialTarget& entry : UI_ThreeMatch::Instance()->List_Tutorial_Target) {
        // All three numbers must agree; the first match wins.
        if (entry.Stage == page.m_Stage && entry.Page == page.m_Page && entry.Index == target.index) return entry.Obj;
    }
    return nullptr;
}

}  // namespace

void TutorialManager::ShowTalkBox() {
    const TutorialInfo& page = *CurrentInfo;
    // A slide still running from the page before would pull against the one started below.
    TalkBox->KillTweens();
    if (!TalkBox->SetActive(page.m_TextTableIndex >= 1).IsActive()) return;

    SoundManager::Instance()->PlayEffect("popup");
    Char_Left->SetActive(false);
    Char_Right->SetActive(false);
    if (page.CharacterPosition == TutorialCharacterPosition::Left) Char_Left->SetActive(true);
    if (page.CharacterPosition == TutorialCharacterPosition::Right) Char_Right->SetActive(true);
    // The top bar's edge in the overlay's own units. It caps the box: a height of 400 under a
    // ceiling of 350 gives 350.
    const float ceiling = Root->WorldToLocal(UI_ThreeMatch::Instance()->m_topPoint->Position()).y;
    // Starts off to the guide's side, or to the right when there is no guide. The height has to be
    // set anew, because the end of a page slides the box down to -1000.
    TalkBox->SetLocalPosition({Char_Left->IsActive() ? -700 : 700, std::min(page.m_TalkBox_Hight, ceiling), 0});
    tween::LocalMoveX(*TalkBox, 0, 0.15f).SetEase(Ease::OutSine);
    Inscribe(*TalkBox, page.m_TextTableIndex);
}

void TutorialManager::ShowButtons() {
    // `CurrentInfoIndex` is already past the page shown. On page 1 of 2 it is 1, so this is false:
    // a page that wants a touch then has Skip alone, even with `m_DisableSkipBtn`, and another has
    // Next, with Skip unless disabled. The last page has Next alone, with the closing text.
    const bool isLast = CurrentInfoIndex >= std::ssize(List_CurrentInfo);
    const bool wantsTouch = TouchedCount > 0;
    Btn_Next->SetActive(isLast || !wantsTouch);
    Btn_Skip->SetActive(!isLast && (wantsTouch || !CurrentInfo->m_DisableSkipBtn));

    const bool showsBoth = Btn_Next->IsActive() && Btn_Skip->IsActive();
    SetBtnPostion(*Btn_Next, showsBoth ? 0 : -1);
    SetBtnPostion(*Btn_Skip, showsBoth ? 1 : -1);
    Inscribe(*Btn_Next, isLast ? kDoneText : kNextText);
    Inscribe(*Btn_Skip, kSkipText);
}

void TutorialManager::SetBtnPostion(Node& obj, int index) {
    // -1 centres a lone button; of a pair, 0 goes to the right and 1 to the left.
    obj.SetLocalPosition(index == -1 ? 0.f : index == 0 ? 120.f : -120.f, obj.LocalPosition().y);
}

int TutorialManager::ShowHoles() {
    std::vector<Vec2> touchPoints;

    // The middle of cell (0, 0), counted in cells, so that one factor turns board places into
    // overlay units.
    const Vec2 field = Vec2(MatchMgr->m_gameField->Position()) / MatchDefine::BoardWidth;
    for (const BoardInfo& hole : CurrentInfo->List_MaskBoard) {
        // Rows count downwards while y grows upwards. With `field` at (-4, 4), cell (2, 3) gives
        // (-2, 1) * 69.5 = (-139, 69.5), and its plain hole has its corner at (-173.75, 34.75).
        const Vec2 middle = (field + Vec2(hole.Cell().x, -hole.Cell().y)) * kCellSide;
        const Vec2 corner = middle - kCellSide / 2 + Vec2(hole.addPos.x, -hole.addPos.y);
        AddMask(corner, hole.addSize + kCellSide);
        // The finger points at the middle of the cell's lower edge, (-139, 34.75) in that example.
        if (hole.touch) touchPoints.push_back(corner + Vec2(kCellSide / 2, 0));
    }

    for (const TargetInfo& hole : CurrentInfo->List_MaskTarget) {
        Node* object = ObjectOf(*CurrentInfo, hole);
        // A hole without an object is left out and adds nothing to the count returned.
        if (!object) continue;
        const Vec2 middle = Root->WorldToLocal(object->Position()) + hole.pos;
        Node& mask = AddMask(middle - hole.bound / 2.f, hole.bound);
        if (hole.touch) {
            PassTapsOn(mask, *object);
            touchPoints.push_back(middle);
        }
        if (hole.arrow) ShowArrow(middle, hole.bound.y);
    }

    ShowFinger(touchPoints);
    m_laidOutFor = Root->Size();
    return static_cast<int>(touchPoints.size());
}

void TutorialManager::ClearHoles() {
    Arrow->KillTweens();
    Arrow->SetActive(false);
    HideFinger();
    // The list is emptied right after, so that a second call cannot give the same mask back twice.
    for (Node* mask : List_Mask) ObjectPool::Instance()->Restore(*mask);
    List_Mask.clear();
}

void TutorialManager::OnLateUpdate() {
    if (Root->Size() == m_laidOutFor) return;
    ClearHoles();
    // The returned count is dropped on purpose: `TouchedCount` holds what is left of the page, and
    // a resize must not bring back touches already used.
    ShowHoles();
}

Node& TutorialManager::AddMask(Vec2 corner, Vec2 size) {
    auto& mask = *ObjectPool::Instance()->GetObject<UIMask>(PF_Mask, *Root);
    // Set ahead of `Build`, which shapes the mask.
    mask.size = size;
    mask.Build();

    Node& node = mask.GetNode().SetLocalScale(1).SetLocalPosition({corner, 0}).SetSize(size);
    node.SetSiblingIndex(1);
    node.SetName(PF_Mask->name);
    node.Get<Button>()->SetInteractable(false);
    return *List_Mask.emplace_back(&node);
}

void TutorialManager::PassTapsOn(Node& mask, Node& target) {
    // The dim takes every tap, so the hole stands in for the button below it. The tap only does what the button does:
    // a booster chosen here is still to be used on a cell, so the page stays up until its own Next.
    mask.SetName(target.Name());
    Button& standIn = *mask.Get<Button>();
    standIn.SetInteractable(true);
    // The target is held by reference and must outlive the mask's use. Its button is looked up at
    // the tap, and without one the tap does nothing.
    standIn.onClick = [&target] {
        if (const Button* button = target.Get<Button>()) button->onClick();
    };
}

void TutorialManager::ShowArrow(Vec2 middle, float height) {
    const float side = CurrentInfo->m_ArrowBottom ? -1 : 1;
    // For a middle at 100 and a height of 80, the arrow swings between 190 and 210 above, or
    // between 10 and -10 below.
    const float y = middle.y + side * (height / 2 + 50);
    Arrow->SetActive(true).SetLocalRotation(CurrentInfo->m_ArrowBottom ? 90 : 270).SetLocalPosition(middle.x, y);
    tween::LocalMoveY(*Arrow, y + side * 20, 0.4f).SetEase(Ease::InOutQuad).SetLoops(engine::kForever, LoopType::Yoyo);
}

void TutorialManager::ShowFinger(const std::vector<Vec2>& points) {
    if (points.empty()) return;
    Node& finger = Finger->GetNode().SetActive(true);
    // The start is copied, since `points` belongs to the caller and is gone when the sequence runs
    // this again.
    const Action putBack = [this, start = points[0]] {
        Finger->GetNode().SetLocalPosition({start, -10});
        Finger->SetColor(engine::kWhite);
    };
    putBack();
    // A single point gets a finger that stands still. With two it travels from the first to the
    // second, fades and starts over; further points are not used.
    if (points.size() < 2) return;

    Finger_Seq = tween::Sequence(finger)
                     .AppendCallback(putBack)
                     .Append(tween::LocalMove(finger, {points[1], -10}, 1).SetEase(Ease::Linear))
                     .Append(tween::Fade(*Finger, 0, 0.2f))
                     .SetLoops(engine::kForever);
}

void TutorialManager::HideFinger() {
    // The sequence loops forever, so it has to be killed, not just hidden.
    Finger_Seq.Kill();
    Finger->GetNode().SetActive(false);
}
