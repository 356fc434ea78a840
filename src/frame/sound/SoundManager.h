#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Tween.h"
#include "frame/Singleton.h"
#include "frame/sound/Sound.h"

/// Plays every sound of the game by clip name: effects on a pool of sources, with the older copies of a repeated clip
/// turned down so that they do not add up, and one music track at a time. A volume of 0 or less means the usual one.
class SoundManager final : public Singleton<SoundManager> {
public:
    static constexpr const char* kTypeName = "SoundManager";

    /// With `time` above 0 the effect fades out from that second to the clip's end, and then plays only once.
    void PlayEffect(std::string_view clip, bool loop = false, float time = 0, float volume = 0, float pitch = 1);
    /// Stops the copy that was started last.
    void StopEffect(std::string_view clipName);

    /// With `useFade` the track that plays fades out first, and the new one fades in. Of the tracks asked for while
    /// that is under way, only the last is played.
    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 0);
    /// Also calls off a track that is waiting for its turn.
    void StopBGM(bool useFade = false, float fadetime = 0.5f);

    /// Null when the clip has already been started in this frame, or does not loop and finds every source busy.
    engine::AudioSource* SoundPlay(Sound* sound, bool loop, float volume, float pitch);
    void SoundStop(Sound* sound);

    /// Switching music or effects off only refuses new starts.
    bool isBGM() const { return m_isBGM; }
    void isBGM(bool on) { m_isBGM = on; }
    bool isEffect() const { return m_isEffect; }
    void isEffect(bool on) { m_isEffect = on; }
    bool isBGMPlaying() const { return m_isBGMPlaying; }
    void isBGMPlaying(bool playing) { m_isBGMPlaying = playing; }

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    static constexpr int m_maxSound = 30;
    static constexpr float m_attenuate = 0.7f;
    static constexpr float m_EffectVolume = 1;
    static constexpr float m_BGMVolume = 1;

    /// Null when there is no such clip; the error is then logged, followed by the name.
    Sound* FindSound(std::string_view name, std::string_view error);
    engine::AudioSource& AddSource(std::string name);
    /// Makes sure that nothing remembers a source from its last use.
    void Reclaim(engine::AudioSource& source);
    void Attenuate(const engine::AudioClip* clip, float volume);
    void FadeOutEffect(Sound& sound, float volume, float time);

    engine::AudioSource* BGMSource() const { return m_curBGM ? m_curBGM->m_playAudio : nullptr; }
    void StartBGM(Sound& track, bool loop, float volume);
    void FadeInBGM(float volume);
    void FadeOutBGM(float seconds);
    void EndBGM();
    void OnAudioConfigurationChanged(bool deviceChanged);

    bool m_isBGM = true;
    bool m_isEffect = true;
    bool m_isBGMPlaying = false;
    Sound* m_curBGM = nullptr;
    std::map<std::string, Sound, std::less<>> m_soundData;
    std::vector<engine::AudioSource*> m_audioSoure;     ///< The pool, in the order it was made.
    std::vector<engine::AudioSource*> m_useAudioSoure;  ///< Started and not yet found finished, oldest first.
    float m_bgmTime = 0;                                ///< Seconds into the current track, as of the last frame.
    engine::Tween m_bgmChange;                          ///< Waits to start the next track.
    engine::Tween m_bgmFade;                            ///< Fades the current track in or out.
};
