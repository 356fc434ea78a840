// The display's offer of a special piece for watching a video.

#include "engine/ui/Button.h"
#include "screens/stage/UI_ThreeMatch.h"

void UI_ThreeMatch::DrawAdRewardItem() {
    m_adRewardItem = RulesRandom().Range(0, 5);
}

void UI_ThreeMatch::SetAdBtn(bool bActive) {
    if (!bActive) m_adBtn->GetNode().SetLocalScale(1).SetActive(false);
}
