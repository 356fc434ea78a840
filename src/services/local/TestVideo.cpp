/*
 * Plays a fixed number of steps, one a frame, then swaps the nodes shown and reports the end to
 * the ad service.
 */
#include "services/local/TestVideo.h"

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "services/local/LocalServices.h"

Routine TestVideo::Play() {
    constexpr int kSteps = kSeconds * engine::kStepsPerSecond;
    whenFinished->SetActive(false);
    for (int step = 1; step <= kSteps; ++step) {
        progress->SetFillAmount(static_cast<float>(step) / kSteps);
        // Counts 5, 4, 3, 2, 1 and never shows 0: the last step gives 0 + 1.
        secondsLeft->SetText(std::to_string((kSteps - step) / engine::kStepsPerSecond + 1));
        co_await NextFrame();
    }
    whilePlaying->SetActive(false);
    whenFinished->SetActive(true);
    LocalServices::Get().ads.FinishVideo();
}
