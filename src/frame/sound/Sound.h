#pragma once

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

/// One clip, and what `SoundManager` remembers of its last start.
struct Sound {
    const engine::AudioClip* m_clip = nullptr;
    /// The source that last started the clip, until it is stopped or is given another start.
    engine::AudioSource* m_playAudio = nullptr;
    /// Game time in seconds; negative before the first start.
    double m_playStartTime = -1;
};
