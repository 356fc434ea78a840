/*
 * Sets up the pool of audio sources and the table of clips, and starts, stops and fades effects on
 * them. PlayEffect looks up the clip and hands it to SoundPlay, which music uses too. SoundPlay
 * takes an idle source, and OnLateUpdate later retires the ones that have finished. A Sound
 * remembers its latest source, so that link has to be cleared when the source goes to another use.
 */
#include "frame/sound/SoundManager.h"

#include <ranges>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "frame/Debug.h"
#include "frame/GameManager.h"

using engine::AudioSource;

void SoundManager::OnCreate() {
    for (int i = 0; i < m_maxSound; ++i) AddSource(fmt::format("AuidoSource{}", i));
    const std::vector<engine::AudioClip>& m_soundList = engine::App().Service<engine::Audio>().Clips();
    // The table points into the service's clip list, which must therefore stay in place. Entries
    // of a std::map do not move, so pointers to a Sound, such as m_curBGM, stay valid as others
    // are added.
    for (const engine::AudioClip& clip : m_soundList) m_soundData[clip.name].m_clip = &clip;
}

void SoundManager::OnStart() {
    if (const GameManager* game = GameManager::Instance()) {
        m_isBGM = game->m_GameData.gameOption.Bg_Snd;
        m_isEffect = game->m_GameData.gameOption.Effect_Snd;
    }
    engine::App().Service<engine::Audio>().configurationChanged.Add(
        this, [this](bool deviceChanged) { OnAudioConfigurationChanged(deviceChanged); });
}

void SoundManager::OnLateUpdate() {
    std::erase_if(m_useAudioSoure, [](AudioSource* source) {
        if (source->IsPlaying()) return false;
        source->GetNode().SetActive(false);
        return true;
    });
    // Noted while the music plays, so that OnAudioConfigurationChanged can resume from the last
    // known position.
    if (const AudioSource* music = BGMSource(); m_isBGM && music && music->IsPlaying()) m_bgmTime = music->Position();
}

void SoundManager::OnDestroy() {
    engine::App().Service<engine::Audio>().configurationChanged.Remove(this);
}

void SoundManager::PlayEffect(std::string_view clip, bool loop, float time, float volume, float pitch) {
    if (!m_isEffect) return;
    if (volume <= 0) volume = m_EffectVolume;
    Sound* sound = FindSound(clip, "PlayEffect not clip");
    // An unknown clip makes SoundPlay return null, which keeps the null sound from being
    // dereferenced here.
    if (SoundPlay(sound, loop, volume, pitch) && time > 0 && time < sound->m_clip->length) {
        FadeOutEffect(*sound, volume, time);
    }
}

void SoundManager::StopEffect(std::string_view clipName) {
    SoundStop(FindSound(clipName, "StopEffect not clip"));
}

AudioSource* SoundManager::SoundPlay(Sound* sound, bool loop, float volume, float pitch) {
    // Two starts in one frame see the same game time, so the second is refused. The time is noted
    // before a source is sought, so a start that finds none also counts.
    if (!sound || !sound->m_clip || sound->m_playStartTime == engine::Now()) return nullptr;
    sound->m_playStartTime = engine::Now();
    sound->m_playAudio = nullptr;

    AudioSource* source = nullptr;
    if (const auto idle = std::ranges::find(m_audioSoure, false, &AudioSource::IsPlaying); idle != m_audioSoure.end()) {
        source = *idle;
        Reclaim(*source);
        source->pitch = pitch;
    } else if (loop) {
        // A loop is not dropped when the pool is busy: the extra source joins the pool and can be
        // reused later.
        source = &AddSource("MaxSoundOver");
    } else {
        Util::Debug::LogWarning("AudioSource Max: " + sound->m_clip->name);
        return nullptr;
    }
    source->GetNode().SetActive(true);
    source->clip = sound->m_clip;
    source->loop = loop;
    source->SetVolume(volume);
    source->Play();

    sound->m_playAudio = source;
    // Must come before the new source is listed, or it would be turned down along with the older
    // copies.
    Attenuate(sound->m_clip, volume);
    m_useAudioSoure.push_back(source);
    return source;
}

void SoundManager::SoundStop(Sound* sound) {
    if (!sound || !sound->m_playAudio) return;
    sound->m_playAudio->Stop();
    // Pending fades and stops compare the clip to tell whether the source is still theirs;
    // clearing it makes them leave the source alone.
    sound->m_playAudio->clip = nullptr;
    sound->m_playAudio = nullptr;
}

Sound* SoundManager::FindSound(std::string_view name, std::string_view error) {
    if (const auto found = m_soundData.find(name); found != m_soundData.end()) return &found->second;
    Util::Debug::LogError(fmt::format("{}{}", error, name));
    return nullptr;
}

AudioSource& SoundManager::AddSource(std::string name) {
    return *m_audioSoure.emplace_back(&GetNode().AddChild(std::move(name)).SetActive(false).Add<AudioSource>());
}

void SoundManager::Reclaim(AudioSource& source) {
    // A source that ended since the last OnLateUpdate is still listed. Left there, it would be
    // listed twice, and Attenuate could turn down its new start.
    std::erase(m_useAudioSoure, &source);
    if (!source.clip) return;
    Sound& last = m_soundData[source.clip->name];
    // A newer start of that clip on another source keeps its link.
    if (last.m_playAudio == &source) last.m_playAudio = nullptr;
}

void SoundManager::Attenuate(const engine::AudioClip* clip, float volume) {
    // Newest first, so older copies end up quieter: with a new start at volume 1 they get 0.7,
    // 0.49, 0.343 and so on.
    for (AudioSource* older : m_useAudioSoure | std::views::reverse) {
        if (older->clip == clip) older->SetVolume(volume *= m_attenuate);
    }
}

void SoundManager::FadeOutEffect(Sound& sound, float volume, float time) {
    const float length = sound.m_clip->length;
    // For a clip of 3 seconds and a time of 2, the fade starts at 2 and lasts 1.
    engine::tween::Value(GetNode(), volume, 0, length - time, [&sound](float faded) {
        if (sound.m_playAudio) sound.m_playAudio->SetVolume(faded);
    }).SetDelay(time);

    // A looping source would otherwise run on silently after the fade, so it is stopped after one
    // clip length, unless it has been given another clip by then.
    if (!sound.m_playAudio->loop) return;
    CallAfter(length, [source = sound.m_playAudio, clip = sound.m_clip] {
        if (source->clip == clip) source->Stop();
    });
}
