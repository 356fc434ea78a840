#pragma once

#include "frame/Engine.h"

/// The playback of the rewarded test video. It counts down, and tells the ad service when it has been seen to its end.
class TestVideo final : public Component {
public:
    static constexpr int kSeconds = 5;

    Image* progress = nullptr;
    Text* secondsLeft = nullptr;
    Node* whilePlaying = nullptr;
    Node* whenFinished = nullptr;

    void OnEnable() override { StartRoutine(Play()); }

private:
    Routine Play();
};
