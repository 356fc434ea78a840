#pragma once

namespace engine {
class Scene;
}

/// Adds the templates of the reward chest and the daily reward.
void AddRewardWindows(engine::Scene& scene);
