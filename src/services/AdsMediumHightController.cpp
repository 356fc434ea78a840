/*
 * Moves its node to sit above the lower banner whenever that banner's height changes, and back to
 * y 0 when the height is 0.
 */
#include "services/AdsMediumHightController.h"

#include "services/AdManager.h"

void AdsMediumHightController::OnUpdate() {
    constexpr float kCanvasBottom = -568;
    const float height = AdManager::Instance()->Banner_Medium_Height();
    if (height == defult) return;
    defult = height;
    // A height of 250, heightHalf of 200 and offset of 10 give -568 + 460 = -108.
    const float y = kCanvasBottom + height + heightHalf + offset;
    GetNode().SetLocalPosition({0, height > 0 && y >= kCanvasBottom ? y : 0, 0});
}
