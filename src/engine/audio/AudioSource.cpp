/*
 * Starts and stops voices on the device, but reckons the position from the frame count, so sources
 * behave alike when the game runs silent.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/Time.h"

namespace engine {

AudioSource::AudioSource() : m_audio(App().Service<Audio>()) {}

void AudioSource::Play(float position) {
    Stop();
    if (!clip || !IsRunning()) return;
    // Pitch, length and looping are copied, so the reckoning keeps the values the voice was
    // started with.
    m_run = {FrameCount(), m_audio.ResetCount(), position, clip->length, pitch, loop};
    if (m_audio.Device()) m_run.voice = m_audio.Device()->Play({clip->file, loop, m_volume, pitch, position});
}

void AudioSource::Stop() {
    if (HasRun() && m_audio.Device()) m_audio.Device()->Stop(m_run.voice);
    m_run = {};
}

bool AudioSource::IsPlaying() const {
    return HasRun() && (m_run.loop || Reached() < m_run.length);
}

float AudioSource::Position() const {
    return IsPlaying() ? static_cast<float>(std::fmod(Reached(), m_run.length)) : 0;
}

void AudioSource::SetVolume(float volume) {
    m_volume = volume;
    if (HasRun() && m_audio.Device()) m_audio.Device()->SetVolume(m_run.voice, volume);
}

// Not wrapped: a clip of 2 seconds begun at 0.5 with pitch 1 has reached 2.5 after 120 frames at
// sixty a second, which `Position` turns into 0.5 if it loops.
double AudioSource::Reached() const {
    return m_run.startPosition + static_cast<double>(FrameCount() - m_run.startFrame) * m_run.pitch / kStepsPerSecond;
}

}  // namespace engine
