#pragma once

#include <filesystem>
#include <memory>

namespace platform {

/// The loudspeakers. The device keeps no state that the game depends on: it is told what to sound and is never asked
/// what still plays, so a machine without one plays the same game in silence.
class AudioDevice {
public:
    /// Names one sounding clip from `Play` until `Stop` or `Reset`. Calls with any other value do nothing.
    using Voice = unsigned;
    static constexpr Voice kNoVoice = 0;
    static constexpr int kDefaultBufferSize = 1024;

    struct Playback {
        std::filesystem::path file;  ///< Ogg Vorbis, mono or stereo.
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        float position = 0;  ///< Seconds into the clip.
    };

    virtual ~AudioDevice() = default;

    /// `kNoVoice` when there is no output or the file cannot be read. Every voice must be stopped, even a finished one.
    virtual Voice Play(const Playback& playback) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice where it is, while the game is in the background.
    virtual void SetPaused(bool paused) = 0;

    /// Feeds the music; to be called every frame.
    virtual void Update() = 0;
    /// Whether the output in use has gone away. `Reset` moves on to the one that has taken its place.
    virtual bool HasChanged() = 0;
    /// Ends every voice and closes the output. The next `Play` opens it anew and asks for `bufferSize` samples of
    /// latency, which the system is free to round or ignore.
    virtual void Reset(int bufferSize) = 0;
};

/// The system's default output. It is opened by the first `Play`, so making it costs nothing. Short clips are decoded
/// once and kept; long ones are streamed.
std::unique_ptr<AudioDevice> CreateAudioDevice();

}  // namespace platform
