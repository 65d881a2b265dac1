/*
 * Plays the win sound when the race finishes and, when LoadMenu is called, fades the screen out
 * and loads a scene. The two are separate: the finish event does not start the fade. The fade
 * image is made clear and inactive on the first frame and stays so until CoverScreen activates it.
 */
#include "game/race/finish/race_finish_handler.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/opacity_group.h"
#include "engine/ui/ui_tweens.h"
#include "game/race/game_manager.h"

using namespace Engine;

void RaceFinishHandler::Describe(Type<RaceFinishHandler>& type) {
    type.Heading("Settings");
    type.Field("sceneToLoad", &RaceFinishHandler::sceneToLoad);
    type.Field("fadeDuration", &RaceFinishHandler::fadeDuration);
    type.Field("delayBeforeFade", &RaceFinishHandler::delayBeforeFade);
    type.Heading("UI References");
    type.Field("fadeImage", &RaceFinishHandler::fadeImage);
    type.Heading("Audio");
    type.Field("winSound", &RaceFinishHandler::winSound);
    type.Field("audioSource", &RaceFinishHandler::audioSource);
    type.Callable("LoadMenu", &RaceFinishHandler::LoadMenu);
}

void RaceFinishHandler::OnCreated() {
    if (!audioSource) audioSource = Object().Get<AudioSource>();
    if (!audioSource) return;
    // The source must stay silent until PlayWinSound uses it.
    audioSource->playOnStart = false;
    audioSource->spatialBlend = 0.0f;  // Flat sound also plays on while the game stands still.
}

void RaceFinishHandler::OnEnabled() {
    // Paired with OnDisabled, so switching the component off and on again does not leave two
    // subscriptions.
    if (const auto race = GameManager::Instance())
        race->OnRaceFinished.Subscribe(this, &RaceFinishHandler::HandleRaceFinished);
}

void RaceFinishHandler::OnDisabled() {
    if (const auto race = GameManager::Instance()) race->OnRaceFinished.Unsubscribe(this);
}

void RaceFinishHandler::OnFirstFrame() {
    if (!fadeImage) return;
    // The fade later changes only the alpha, so the red, green and blue set here are what the
    // screen fades to.
    fadeImage->color = Colors::Clear;
    fadeImage->Object().SetActive(false);
}

void RaceFinishHandler::HandleRaceFinished() {
    Log::Info("RACE FINISHED HANDLER CALLED");
    PlayWinSound();
}

void RaceFinishHandler::PlayWinSound() {
    // The exchange sets the flag and returns its old value, so the first call passes and later
    // ones return, even if there was no sound to play.
    if (std::exchange(winSoundPlayed, true)) return;
    if (audioSource && winSound) audioSource->PlayOneShot(winSound);
}

void RaceFinishHandler::LoadMenu() {
    const Tween sequence = Tween::Sequence(*this).AppendInterval(delayBeforeFade);
    // With an image the order is delay, cover, fade, load; without one the scene loads right after
    // the delay. Covering in a callback keeps the image inactive during the delay.
    if (fadeImage)
        sequence.AppendCallback([this] { CoverScreen(); }).Append(TweenAlpha(*fadeImage, 1.0f, fadeDuration));
    // The scene name is read when the sequence completes, not when LoadMenu is called.
    sequence.OnComplete(this, [this] { Scenes::Load(sceneToLoad); });
}

void RaceFinishHandler::CoverScreen() {
    fadeImage->Object().SetActive(true);
    // Keeps clicks from reaching the UI beneath during the fade. The image needs no check here,
    // since LoadMenu adds this callback only when there is one.
    if (const auto group = fadeImage->Object().Get<OpacityGroup>()) group->blocksRaycasts = true;
}
