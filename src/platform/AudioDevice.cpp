/*
 * Plays clips through OpenAL, with one Source for each voice. Play opens the output on first use,
 * and Start then picks a kept buffer, a newly decoded one or a stream. Update has to run
 * regularly, since it alone refills the streams. Teardown has a fixed order that Close keeps:
 * sources, then the buffers they use, then the context and the device.
 */
#include "platform/AudioDevice.h"

#include <array>
#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/Log.h"
#include "platform/VorbisFile.h"

namespace platform {
namespace {

using Playback = AudioDevice::Playback;

constexpr int kOutputRate = 44100;
/// Clips longer than this many seconds are streamed.
constexpr int kLongestKeptClip = 5;
/// A stream is decoded about a second and a half ahead, which outlasts the loading of any screen.
constexpr int kStreamBuffers = 8;
// 8 buffers of 8192 frames hold 65536 frames, or 1.49 s at 44100 Hz.
constexpr int kStreamBufferFrames = 8192;

/// Decodes the file's next frames into the buffer; false when there are none.
bool Fill(ALuint buffer, VorbisFile& file, int frames, bool loop) {
    // The samples must come as interleaved stereo pairs, since the format below is fixed. OpenAL
    // copies them, so the vector may go afterwards.
    const std::vector<std::int16_t> samples = file.Read(frames, loop);
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                 file.Rate());
    return !samples.empty();
}

/// One sounding clip: an OpenAL source that plays either a whole decoded buffer or a stream.
class Source {
public:
    // The private constructor has made the source by the time this body runs.
    Source(const Playback& playback, ALuint buffer) : Source(playback) {
        alSourcei(m_id, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(m_id, AL_LOOPING, playback.loop);
        alSourcef(m_id, AL_SEC_OFFSET, playback.position);
        alSourcePlay(m_id);
    }

    // AL_LOOPING stays off, as the file reader does the looping. With it on, the source would
    // repeat its queue and never release a played buffer for refilling.
    Source(const Playback& playback, std::unique_ptr<VorbisFile> stream) : Source(playback) {
        m_stream = std::move(stream);
        m_stream->Seek(playback.position);
        alGenBuffers(kStreamBuffers, m_streamBuffers.data());
        for (ALuint buffer : m_streamBuffers) Queue(buffer);
        alSourcePlay(m_id);
    }

    ~Source() {
        // The source goes first, because OpenAL refuses to delete a buffer that a source still
        // uses.
        alDeleteSources(1, &m_id);
        if (m_stream) alDeleteBuffers(kStreamBuffers, m_streamBuffers.data());
    }

    void SetVolume(float volume) { alSourcef(m_id, AL_GAIN, volume); }

    void Feed() {
        if (!m_stream) return;
        // Asked first: a source that ran dry after the refill would play its stale buffers again when restarted.
        const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
        for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(m_id, 1, &buffer);
            // At the end of the file nothing is queued again, so the queue drains and the source
            // stops by itself.
            Queue(buffer);
        }
        // A source that ran out of data stays stopped until it is played again. An empty queue
        // means that the clip has ended, and it is left alone.
        if (ranDry && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(m_id);
    }

private:
    explicit Source(const Playback& playback) : m_loop(playback.loop) {
        alGenSources(1, &m_id);
        alSourcef(m_id, AL_PITCH, playback.pitch);
        // The clips are finished stereo mixes: no placing in space, no headphone filter.
        alSourcei(m_id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        SetVolume(playback.volume);
    }

    void Queue(ALuint buffer) {
        // A buffer that stays out of the queue is not lost: its name remains in m_streamBuffers
        // for the destructor.
        if (Fill(buffer, *m_stream, kStreamBufferFrames, m_loop)) alSourceQueueBuffers(m_id, 1, &buffer);
    }

    ALint Query(ALenum property) const {
        ALint value = 0;
        alGetSourcei(m_id, property, &value);
        return value;
    }

    ALuint m_id = 0;
    bool m_loop;
    std::unique_ptr<VorbisFile> m_stream;
    std::array<ALuint, kStreamBuffers> m_streamBuffers{};
};

class OpenAlDevice final : public AudioDevice {
public:
    ~OpenAlDevice() override { Close(); }

    Voice Play(const Playback& playback) override {
        // A failed attempt is not repeated on each sound, only after Reset.
        if (!m_triedToOpen) Open();
        std::unique_ptr<Source> source = m_context ? Start(playback) : nullptr;
        if (!source) return kNoVoice;
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the map owns it from here.
        m_voices[++m_lastVoice] = std::move(source);
        return m_lastVoice;
    }

    void SetVolume(Voice voice, float volume) override {
        if (const auto found = m_voices.find(voice); found != m_voices.end()) found->second->SetVolume(volume);
    }

    void Stop(Voice voice) override { m_voices.erase(voice); }

    void SetPaused(bool paused) override {
        // Remembered even without an output, so that Open can pause a device that is opened in the
        // meantime.
        m_paused = paused;
        if (m_context) paused ? alcDevicePauseSOFT(m_device) : alcDeviceResumeSOFT(m_device);
    }

    void Update() override {
        for (auto& [voice, source] : m_voices) source->Feed();
    }

    bool HasChanged() override {
        // Stays true without a context, so a silent machine does not report a change.
        ALCint connected = ALC_TRUE;
        if (m_context) alcGetIntegerv(m_device, ALC_CONNECTED, 1, &connected);
        return !connected;
    }

    void Reset(int bufferSize) override {
        Close();
        m_bufferSize = bufferSize;
        m_triedToOpen = false;
    }

private:
    void Open() {
        m_triedToOpen = true;
        // The buffer size is turned into a refresh rate: 44100 / 1024 gives 43 updates a second.
        // It must not be zero.
        const ALCint attributes[] = {ALC_FREQUENCY, kOutputRate, ALC_REFRESH, kOutputRate / m_bufferSize, 0};
        m_device = alcOpenDevice(nullptr);
        m_context = m_device ? alcCreateContext(m_device, attributes) : nullptr;
        if (!m_context) {
            LogWarning("No audio device could be opened: the game will be silent.");
            return;
        }
        alcMakeContextCurrent(m_context);
        if (m_paused) alcDevicePauseSOFT(m_device);
    }

    void Close() {
        // The voices go before the decoded buffers they play, and both while the context is still
        // current. The pointers are cleared at the end, so closing twice does no harm.
        m_voices.clear();
        for (const auto& [file, buffer] : m_decoded) alDeleteBuffers(1, &buffer);
        m_decoded.clear();
        if (m_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_context);
        }
        if (m_device) alcCloseDevice(m_device);
        m_context = nullptr;
        m_device = nullptr;
    }

    // A kept clip plays without touching its file, while a streamed one opens the file anew for
    // each voice, as each needs its own reading position.
    std::unique_ptr<Source> Start(const Playback& playback) {
        if (const auto kept = m_decoded.find(playback.file); kept != m_decoded.end()) {
            return std::make_unique<Source>(playback, kept->second);
        }
        std::unique_ptr<VorbisFile> file = VorbisFile::Open(playback.file);
        if (!file) {
            LogWarning("Cannot read the sound " + playback.file.string());
            return nullptr;
        }
        // At 44100 Hz, 220500 frames are exactly 5 s: divided by 5 they equal the rate, and the
        // clip is kept. From 220505 frames on it is streamed.
        if (file->Frames() / kLongestKeptClip > file->Rate())
            return std::make_unique<Source>(playback, std::move(file));

        ALuint& buffer = m_decoded[playback.file];
        alGenBuffers(1, &buffer);
        // Decoded once through without looping, since each Source sets its own loop and one buffer
        // can serve both kinds.
        Fill(buffer, *file, file->Frames(), false);
        return std::make_unique<Source>(playback, buffer);
    }

    ALCdevice* m_device = nullptr;
    ALCcontext* m_context = nullptr;
    bool m_triedToOpen = false;
    bool m_paused = false;
    int m_bufferSize = kDefaultBufferSize;
    std::map<std::filesystem::path, ALuint> m_decoded;
    std::map<Voice, std::unique_ptr<Source>> m_voices;
    Voice m_lastVoice = kNoVoice;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateAudioDevice() {
    return std::make_unique<OpenAlDevice>();
}

}  // namespace platform
