/*
 * Plays the race playlist on two audio sources that take turns. PlayNextTrack starts a track on
 * the active source, along with a fade-in and a monitor; near the end of the track the monitor
 * hands over to CrossfadeToNextTrack, which brings up the other source, swaps the two and starts a
 * new monitor. Race states start, pause, resume and fade out the music through the public methods.
 * The flags isPlaying, isPaused and isFadingOut decide which of these calls take effect, and
 * Restart keeps one routine in each slot.
 */
#include "game/race/music/race_music_manager.h"

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_time.h"
#include "game/race/game_manager.h"

using namespace Engine;

namespace {

constexpr float MonitorInterval = 0.25f;     // Seconds.
constexpr float ShortestFirstTrack = 10.0f;  // Seconds that a random start leaves to play.

/// Follows a fade from 0 to 1 along the smoothstep, on real time.
class Fade {
public:
    explicit Fade(float duration) : duration_(duration) {}

    // A duration of zero is over before the first Advance, so the division there is never reached
    // with it.
    bool IsOver() const { return elapsed_ >= duration_; }

    float Advance() {
        elapsed_ += Time::RealDelta();
        const float x = Clamp01(elapsed_ / duration_);
        // Eases both ends: a quarter of the way gives 0.156, half gives 0.5, three quarters gives
        // 0.844.
        return x * x * (3.0f - 2.0f * x);
    }

private:
    float duration_;
    float elapsed_ = 0.0f;
};

void Silence(AudioSource& source) {
    source.Stop();
    source.volume = 0.0f;
}

// Starts the clip at volume 0, so nothing is heard until the caller's fade raises it. The clip is
// set before the position, which refers to it.
void PlayFrom(AudioSource& source, const AssetRef<AudioClip>& clip, float seconds) {
    Silence(source);
    source.clip = clip;
    source.SetPlayPosition(seconds);
    source.Play();
}

}  // namespace

void RaceMusicManager::Describe(Type<RaceMusicManager>& type) {
    type.Heading("Audio Sources");
    type.Field("musicSourceA", &RaceMusicManager::musicSourceA);
    type.Field("musicSourceB", &RaceMusicManager::musicSourceB);
    type.Heading("Music Playlist");
    type.Field("racingPlaylist", &RaceMusicManager::racingPlaylist);
    type.Heading("Playback Settings");
    type.Field("maxVolume", &RaceMusicManager::maxVolume).Range(0, 1);
    type.Field("randomStartMinTime", &RaceMusicManager::randomStartMinTime).Range(0, 40);
    type.Field("randomStartMaxTime", &RaceMusicManager::randomStartMaxTime).Range(0, 40);
    type.Field("shufflePlaylist", &RaceMusicManager::shufflePlaylist);
    type.Field("loopPlaylist", &RaceMusicManager::loopPlaylist);
    type.Heading("Fade Settings");
    type.Field("fadeInDuration", &RaceMusicManager::fadeInDuration).Range(0.1f, 5);
    type.Field("fadeOutDuration", &RaceMusicManager::fadeOutDuration).Range(0.1f, 5);
    type.Field("crossfadeDuration", &RaceMusicManager::crossfadeDuration).Range(0.1f, 5);
    type.Heading("Debug");
    type.Field("debugMode", &RaceMusicManager::debugMode);
    type.Field("currentTrackName", &RaceMusicManager::currentTrackName).ReadOnly();
    type.Field("currentTrackIndex", &RaceMusicManager::currentTrackIndex).ReadOnly();
    type.Field("isPlaying", &RaceMusicManager::isPlaying).ReadOnly();

    type.Callable("StartRacingMusic", &RaceMusicManager::StartRacingMusic);
    type.Callable("PauseMusic", &RaceMusicManager::PauseMusic);
    type.Callable("ResumeMusic", &RaceMusicManager::ResumeMusic);
    type.Callable("FadeOutMusic", &RaceMusicManager::FadeOutMusic);
    type.Callable("StopMusic", &RaceMusicManager::StopMusic);
    type.Callable("SkipToNextTrack", &RaceMusicManager::SkipToNextTrack);
    type.Callable("SetVolume", &RaceMusicManager::SetVolume);
}

void RaceMusicManager::StartRacingMusic() {
    if (racingPlaylist.empty()) {
        // An empty playlist is turned away before the flags are looked at.
        LogDebug("Cannot start music: playlist is empty!");
    } else if (isPaused) {
        ResumeMusic();
    } else if (isPlaying) {
        LogDebug("Music is already playing");
    } else {
        PlayNextTrack(true);
    }
}

void RaceMusicManager::PauseMusic() {
    if (!isPlaying || isPaused) return;
    isPaused = true;
    activeSource->Pause();
    // During a crossfade both sources are sounding, so both are held.
    inactiveSource->Pause();
    LogDebug("Music paused");
}

void RaceMusicManager::ResumeMusic() {
    if (!isPaused) return;
    // Cleared first: a crossfade waiting in its pause loop goes on once this is false, and the new
    // monitor would otherwise give up on a stopped source.
    isPaused = false;
    activeSource->UnPause();
    inactiveSource->UnPause();
    LogDebug("Music resumed");
    // A crossfade starts the monitor when it is done.
    if (!crossfadeRoutine.IsRunning() && !isFadingOut)
        Restart(trackMonitorRoutine, MonitorTrackEnd(activeSource));
}

void RaceMusicManager::FadeOutMusic() {
    if (!isPlaying) return;
    // Otherwise the monitor could start another track in the middle of the fade-out.
    trackMonitorRoutine.Stop();
    if (crossfadeRoutine.IsRunning()) {
        crossfadeRoutine.Stop();
        // The crossfade was stopped halfway with two tracks audible. The incoming one gets a fade
        // of its own here, while FadeOutAndStop takes the active one.
        StartRoutine(FadeOut(inactiveSource, fadeOutDuration));
    }
    // Uses the same slot as the fade-in, so a fade-in still under way stops and no longer raises
    // the volume.
    Restart(fadeRoutine, FadeOutAndStop());
}

void RaceMusicManager::StopMusic() {
    // Stops the routines before silencing the sources, so none of them can raise a volume or start
    // a track afterwards.
    StopAllRoutines();
    Silence(*activeSource);
    Silence(*inactiveSource);
    isPlaying = isPaused = isFadingOut = false;
    LogDebug("Music stopped");
}

void RaceMusicManager::SkipToNextTrack() {
    if (!isPlaying || isPaused || isFadingOut || crossfadeRoutine.IsRunning()) return;
    // The crossfade starts a monitor for the new track, so the old one must not trigger a second
    // change meanwhile.
    trackMonitorRoutine.Stop();
    Restart(crossfadeRoutine, CrossfadeToNextTrack());
}

void RaceMusicManager::SetVolume(float volume) {
    // Fade-ins and the incoming side of a crossfade read maxVolume on every frame, so they head
    // for the new level by themselves.
    maxVolume = Clamp01(volume);
    if (isPlaying && !isPaused) activeSource->volume = maxVolume;
}

void RaceMusicManager::OnCreated() {
    if (instance) {
        // A second manager goes without adding sources or taking over the instance.
        Object().Destroy();
        return;
    }
    instance = this;
    if (!musicSourceA) musicSourceA = AddSource();
    if (!musicSourceB) musicSourceB = AddSource();
    activeSource = musicSourceA;
    inactiveSource = musicSourceB;
    InitializeShuffledPlaylist();
}

void RaceMusicManager::OnDisabled() {
    if (const auto race = GameManager::Instance()) race->OnGameStateChanged.Unsubscribe(this);
    StopAllRoutines();
    // The stopped FadeOutAndStop can no longer clear this. Left set, it would block
    // SkipToNextTrack and keep ResumeMusic from starting a monitor.
    isFadingOut = false;
}

void RaceMusicManager::OnEdited() {
    // Keeps the range in order: a minimum of 30 with a maximum of 10 raises the maximum to 30.
    randomStartMaxTime = std::max(randomStartMaxTime, randomStartMinTime);
}

AudioSource& RaceMusicManager::AddSource() {
    AudioSource& source = Object().Add<AudioSource>();
    source.volume = 0.0f;
    source.priority = 0;
    source.group = MixerGroup::Music;
    return source;
}

void RaceMusicManager::Listen() {
    const auto race = GameManager::Instance();
    if (!race) return;
    // Listen runs both on enabling and on the first frame, in case the GameManager was not there
    // yet the first time. Unsubscribing first keeps it to one subscription, so a state is not
    // handled twice.
    race->OnGameStateChanged.Unsubscribe(this);
    race->OnGameStateChanged.Subscribe(this, &RaceMusicManager::HandleGameStateChanged);
}

void RaceMusicManager::HandleGameStateChanged(GameState state) {
    LogDebug(fmt::format("Game state changed to: {}", NameOf(state)));
    if (state == GameState::Racing) StartRacingMusic();
    if (state == GameState::Paused) PauseMusic();
    if (state == GameState::Finished || state == GameState::Losing) FadeOutMusic();
}

void RaceMusicManager::PlayNextTrack(bool isFirstTrack) {
    const AssetRef<AudioClip> clip = FindNextClip();
    if (!clip) return;
    currentTrackName = clip->Name();
    // Only the opening track starts partway in; those that follow begin at 0.
    const float startTime = isFirstTrack ? RandomStartTime(*clip) : 0.0f;
    LogDebug(fmt::format("Playing: {} starting at {:.2f}s", currentTrackName, startTime));

    PlayFrom(*activeSource, clip, startTime);
    // On a source that is switched off, the monitor would take every track for ended, without end.
    if (!activeSource->IsPlaying()) return;
    isPlaying = true;
    // Lets CrossfadeToNextTrack see that a track has already started in this frame.
    trackStartFrame = Time::Frame();
    Restart(fadeRoutine, FadeIn(activeSource, fadeInDuration));
    Restart(trackMonitorRoutine, MonitorTrackEnd(activeSource));
}

AssetRef<AudioClip> RaceMusicManager::FindNextClip() {
    // Twice the length covers the rest of this order and the whole of a reshuffled one.
    for (std::size_t tries = 2 * racingPlaylist.size(); tries > 0; --tries) {
        currentTrackIndex = GetNextTrackIndex();
        if (const auto& clip = racingPlaylist[currentTrackIndex]) return clip;
        LogDebug(fmt::format("Track at index {} is null, skipping...", currentTrackIndex));
    }
    return nullptr;
}

float RaceMusicManager::RandomStartTime(const AudioClip& clip) const {
    // With the default range, a 30 s clip starts somewhere from 0 to 20 s, leaving at least 10 s.
    // An 8 s clip gives -2 here, which the next line lifts to the minimum, so it starts at 0.
    const float latest = std::min(randomStartMaxTime, clip.Length() - ShortestFirstTrack);
    return Random::Range(randomStartMinTime, std::max(randomStartMinTime, latest));
}

// Needs a playlist that is not empty: FindNextClip makes no tries on an empty one, and
// CrossfadeToNextTrack returns first.
int RaceMusicManager::GetNextTrackIndex() {
    // The playlist is public and may have grown or shrunk since; old indices could then point past
    // its end.
    if (shuffledIndices.size() != racingPlaylist.size()) InitializeShuffledPlaylist();
    // Read before the order may be reshuffled below, which would put another track in this place.
    const int index = shuffledIndices[shufflePosition];
    // Without looping, the position stays on the last entry, which is then returned every time.
    if (shufflePosition + 1 < std::ssize(shuffledIndices)) {
        ++shufflePosition;
    } else if (loopPlaylist) {
        shufflePosition = 0;
        if (shufflePlaylist) ShuffleList(shuffledIndices);
        LogDebug("Playlist looped, reshuffled");
    }
    return index;
}

void RaceMusicManager::InitializeShuffledPlaylist() {
    if (racingPlaylist.empty()) {
        LogDebug("Warning: Racing playlist is empty!");
        return;
    }
    shuffledIndices.resize(racingPlaylist.size());
    std::iota(shuffledIndices.begin(), shuffledIndices.end(), 0);
    shufflePosition = 0;
    if (shufflePlaylist) ShuffleList(shuffledIndices);
}

// Fisher-Yates from the back: each place swaps with a random one at or before it, itself included.
void RaceMusicManager::ShuffleList(std::vector<int>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
        std::swap(list[i], list[Random::Index(i + 1)]);
}

void RaceMusicManager::Restart(RunningRoutine& slot, Routine routine) {
    // Stopping comes before starting, so the old routine and the new one do not work on the same
    // source together. A monitor can end in its first step by calling PlayNextTrack, which fills
    // this very slot with a new monitor; storing the finished one over it would put the new one
    // out of reach of later stops.
    slot.Stop();
    // One that is over after its first step may have put its successor in the slot.
    if (const RunningRoutine started = StartRoutine(std::move(routine)); started.IsRunning()) slot = started;
}

Routine RaceMusicManager::FadeIn(Source source, float duration) {
    for (Fade fade(duration); !fade.IsOver();) {
        source->volume = maxVolume * fade.Advance();
        co_await NextFrame();
    }
    // Lands exactly on the target, and does the whole job when the duration is zero.
    source->volume = maxVolume;
    LogDebug("Fade in complete");
}

Routine RaceMusicManager::FadeOut(Source source, float duration) {
    // Starts from the present volume, so cutting into a fade-in at 0.3 goes down from 0.3 without
    // a jump.
    const float startVolume = source->volume;
    for (Fade fade(duration); !fade.IsOver();) {
        source->volume = startVolume * (1.0f - fade.Advance());
        co_await NextFrame();
    }
    Silence(*source);
    LogDebug("Fade out complete");
}

Routine RaceMusicManager::FadeOutAndStop() {
    isFadingOut = true;
    co_await FadeOut(activeSource, fadeOutDuration);
    // Pausing does not hold up this fade, so isPaused may be set by now. Clearing it makes the
    // next StartRacingMusic begin a track instead of resuming a stopped source.
    isPlaying = isPaused = isFadingOut = false;
}

Routine RaceMusicManager::CrossfadeToNextTrack() {
    if (racingPlaylist.empty()) co_return;
    const int index = GetNextTrackIndex();
    const AssetRef<AudioClip> clip = racingPlaylist[index];
    if (!clip) {
        // One start a frame: a very short track and an empty entry would hand over to each other for ever.
        while (isPaused || trackStartFrame == Time::Frame()) co_await NextFrame();
        // An empty entry has nothing to blend with, so the next real clip starts directly on the
        // active source.
        PlayNextTrack(false);
        co_return;
    }
    PlayFrom(*inactiveSource, clip, 0.0f);
    currentTrackIndex = index;
    currentTrackName = clip->Name();
    LogDebug("Crossfading to: " + currentTrackName);

    const float startVolume = activeSource->volume;
    for (Fade fade(crossfadeDuration); !fade.IsOver();) {
        const float share = fade.Advance();
        // From 0.8 with maxVolume at 0.8, half a share puts both tracks at 0.4. The wait below
        // stops calling Advance, so a pause does not use up the fade.
        activeSource->volume = startVolume * (1.0f - share);
        inactiveSource->volume = maxVolume * share;
        co_await NextFrame();
        while (isPaused) co_await NextFrame();
    }
    Silence(*activeSource);
    inactiveSource->volume = maxVolume;
    // From here on activeSource is the track being heard. The monitor must start after this swap,
    // or it would watch the silenced source and take its track for ended.
    std::swap(activeSource, inactiveSource);
    Restart(trackMonitorRoutine, MonitorTrackEnd(activeSource));
}

Routine RaceMusicManager::MonitorTrackEnd(Source source) {
    while (source->IsPlaying()) {
        const float remaining = source->clip ? source->clip->Length() - source->PlayPosition() : 0.0f;
        // Checked every 0.25 s: with a crossfade of 2 s, 2.1 s left waits once more, and about
        // 1.85 s left starts it. A crossfade shorter than the interval can be missed between two
        // checks; the track then runs out and the next one follows below.
        if (remaining > 0.0f && remaining <= crossfadeDuration) {
            LogDebug("Track ending soon, crossfading to next track");
            Restart(crossfadeRoutine, CrossfadeToNextTrack());
            co_return;
        }
        co_await RealSeconds(MonitorInterval);
    }
    // A source also counts as not playing when paused. ResumeMusic starts a new monitor, so this
    // one ends without moving on.
    if (!isPlaying || isPaused) co_return;
    LogDebug("Track ended, playing next");
    PlayNextTrack(false);
}

void RaceMusicManager::LogDebug(std::string_view message) const {
    if (debugMode) Log::Info("[RaceMusicManager] {}", message);
}
