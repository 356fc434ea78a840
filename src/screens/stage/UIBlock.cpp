/*
 * Keeps two images against the upper and lower edges of the rows in use, measuring the board
 * afresh on enabling and on every late update.
 */
#include "screens/stage/UIBlock.h"

#include "engine/ui/Image.h"
#include "match/MatchManager.h"
#include "screens/stage/UI_ThreeMatch.h"

namespace {

/// Lays the image above (`side` 1) or below (-1) a height of the board's world.
void LayBeside(Image& image, float height, float side) {
    Node& node = image.GetNode().SetPosition({0, UI_ThreeMatch::BoardToUi({0, height, 0}).y, 0});
    node.SetLocalPosition(node.LocalPosition() + Vec3(0, side * node.Size().y / 2, 0));
}

}  // namespace

void UIBlock::Fit() {
    const MatchManager& match = *MatchManager::Instance();
    // With cells 1 high, the field at 4, `MaxY` 9 and 1 and 2 empty rows, `top` is 4.5 and the
    // edges lie at 3.5 and -2.5.
    const float top = match.m_gameField->Position().y + MatchDefine::BoardHeight / 2;
    LayBeside(*Top_spr, top - MatchDefine::BoardHeight * static_cast<float>(match.TopEmptyCnt), 1);
    LayBeside(*Bottom_spr,
              top - MatchDefine::BoardHeight * static_cast<float>(MatchDefine::MaxY - match.BottomEmptyCnt), -1);
}
