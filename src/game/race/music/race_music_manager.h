#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/race/game_state.h"

/// Plays a race's playlist on two sources, crossfading from track to track, and follows the race's
/// state. All its fades and waits run on real time.
class RaceMusicManager : public Engine::Component {
public:
    static void Describe(Engine::Type<RaceMusicManager>& type);
    static Engine::Ref<RaceMusicManager> Instance() { return instance; }

    /// Resumes when paused. The first track starts at a random point.
    void StartRacingMusic();

    void PauseMusic();
    void ResumeMusic();
    void FadeOutMusic();
    void StopMusic();

    /// Does nothing during a pause, a crossfade or the fade-out.
    void SkipToNextTrack();

    void SetVolume(float volume);

    // A missing one is added, in the mixer's music group.
    Engine::Ref<Engine::AudioSource> musicSourceA;
    Engine::Ref<Engine::AudioSource> musicSourceB;

    std::vector<Engine::AssetRef<Engine::AudioClip>> racingPlaylist;  ///< Empty entries are skipped.
    float maxVolume = 0.8f;
    float randomStartMinTime = 0.0f;   ///< Seconds into the first track.
    float randomStartMaxTime = 40.0f;  ///< Seconds into the first track.
    bool shufflePlaylist = true;
    bool loopPlaylist = true;        ///< Otherwise the last track repeats.
    float fadeInDuration = 2.0f;     ///< Seconds.
    float fadeOutDuration = 1.0f;    ///< Seconds.
    float crossfadeDuration = 2.0f;  ///< Seconds; it begins that long before a track ends.
    bool debugMode = false;

    std::string currentTrackName;
    int currentTrackIndex = -1;
    bool isPlaying = false;  ///< Also while paused or fading out.

private:
    using Source = Engine::Ref<Engine::AudioSource>;

    void OnCreated() override;
    void OnEnabled() override { Listen(); }
    void OnFirstFrame() override { Listen(); }
    void OnDisabled() override;
    void OnEdited() override;

    Engine::AudioSource& AddSource();
    void Listen();
    void HandleGameStateChanged(GameState state);

    void PlayNextTrack(bool isFirstTrack);
    Engine::AssetRef<Engine::AudioClip> FindNextClip();
    float RandomStartTime(const Engine::AudioClip& clip) const;
    int GetNextTrackIndex();
    void InitializeShuffledPlaylist();
    static void ShuffleList(std::vector<int>& list);

    /// Stops what `slot` holds and runs `routine` there.
    void Restart(Engine::RunningRoutine& slot, Engine::Routine routine);

    Engine::Routine FadeIn(Source source, float duration);
    Engine::Routine FadeOut(Source source, float duration);
    Engine::Routine FadeOutAndStop();
    Engine::Routine CrossfadeToNextTrack();
    Engine::Routine MonitorTrackEnd(Source source);

    void LogDebug(std::string_view message) const;

    static inline Engine::Ref<RaceMusicManager> instance;

    Source activeSource;
    Source inactiveSource;
    std::vector<int> shuffledIndices;
    int shufflePosition = 0;
    Engine::RunningRoutine fadeRoutine;
    Engine::RunningRoutine trackMonitorRoutine;
    bool isPaused = false;

    Engine::RunningRoutine crossfadeRoutine;
    bool isFadingOut = false;
    std::uint64_t trackStartFrame = 0;
};
