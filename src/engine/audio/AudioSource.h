#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace engine {

/// Plays one clip at a time, for as long as it runs. Whether it plays, and where it has got to, is worked out from the
/// game clock when asked, so it costs nothing per step and is the same with or without a device.
class AudioSource final : public Component {
public:
    AudioSource();

    /// These three take effect at the next `Play`.
    const AudioClip* clip = nullptr;
    bool loop = false;
    float pitch = 1;

    /// Starts the clip that many seconds in. Without a clip, or while the source does not run, nothing plays.
    void Play(float position = 0);
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it does not play.
    float Position() const;

    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    void OnDisable() override { Stop(); }

private:
    /// What `Play` began.
    struct Run {
        std::int64_t startFrame = 0;
        int resetCount = -1;  ///< The run is over once this is not the count of `Audio`.
        float startPosition = 0;
        float length = 0;
        float pitch = 1;
        bool loop = false;
        platform::AudioDevice::Voice voice = platform::AudioDevice::kNoVoice;
    };

    bool HasRun() const { return m_run.resetCount == m_audio.ResetCount(); }
    /// Seconds into the clip, counting on past its end.
    double Reached() const;

    Audio& m_audio;
    float m_volume = 1;
    Run m_run;
};

}  // namespace engine
