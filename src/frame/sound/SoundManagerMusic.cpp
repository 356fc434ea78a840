#include "engine/Application.h"
#include "engine/audio/AudioSource.h"
#include "frame/sound/SoundManager.h"

using engine::AudioSource;

namespace {

constexpr float kFadeTime = 0.5f;
/// Seconds between the steps of a change of track: the old one's stop, the new one's start, the start of its rise.
constexpr float kChangeGap = 0.01f;
/// Samples.
constexpr int kBufferSizeOnNewDevice = 512;

}  // namespace

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    if (!m_isBGM) return;
    const bool hasTrack = m_isBGMPlaying && m_curBGM;
    if (hasTrack && m_curBGM->m_clip->name == clip && !m_bgmChange.IsActive()) return;
    Sound* next = FindSound(clip, "PlayBGM not clip");
    if (volume <= 0) volume = m_BGMVolume;

    if (!useFade) {
        StopBGM();
        if (next) StartBGM(*next, loop, volume);
        return;
    }
    if (hasTrack) FadeOutBGM(kFadeTime);
    m_bgmChange.Kill();
    m_bgmChange = engine::tween::Sequence(GetNode()).InsertCallback((hasTrack ? kFadeTime : 0) + kChangeGap, [=, this] {
        if (!next) return;
        StartBGM(*next, loop, 0);
        FadeInBGM(volume);
    });
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    m_isBGMPlaying = false;
    m_bgmChange.Kill();
    useFade ? FadeOutBGM(fadetime) : EndBGM();
}

void SoundManager::StartBGM(Sound& track, bool loop, float volume) {
    SoundPlay(&track, loop, volume, 1);
    m_curBGM = &track;
    m_isBGMPlaying = true;
    m_bgmTime = 0;
    // A fade-out that is still running belongs to the track before, and must be left to finish it.
    m_bgmFade = {};
}

void SoundManager::FadeInBGM(float volume) {
    m_bgmFade = engine::tween::Value(GetNode(), 0, volume, kFadeTime, [this](float risen) {
                    if (AudioSource* source = BGMSource()) source->SetVolume(risen);
                }).SetDelay(kChangeGap);
}

void SoundManager::FadeOutBGM(float seconds) {
    AudioSource* source = BGMSource();
    if (!source) return EndBGM();

    // The fade keeps to this source: by its end another track, or this one anew, may have become the current one.
    const auto isSameTrack = [source, clip = source->clip] { return source->clip == clip; };
    m_bgmFade.Kill();
    m_bgmFade = engine::tween::Value(GetNode(), source->Volume(), 0, seconds, [=](float faded) {
        if (isSameTrack()) source->SetVolume(faded);
    });
    m_bgmFade.OnComplete([=, this] {
        if (!isSameTrack()) return;
        source == BGMSource() ? EndBGM() : source->Stop();
    });
}

void SoundManager::EndBGM() {
    m_bgmFade.Kill();
    SoundStop(m_curBGM);
    m_curBGM = nullptr;
    m_isBGMPlaying = false;
}

void SoundManager::OnAudioConfigurationChanged(bool deviceChanged) {
    if (deviceChanged) engine::App().Service<engine::Audio>().Reset(kBufferSizeOnNewDevice);
    if (AudioSource* music = BGMSource(); m_isBGM && music && !music->IsPlaying()) music->Play(m_bgmTime);
}
