/*
 * Ends the making of milk and juice with a drink and a dirty face. Both kinds fill in a recipe and
 * play their own loading sounds, then part at the last mark. Milk shrinks its bottle away and
 * serves when that is done, while juice first pours into a bottle and serves on an event in that
 * clip. Serve() clears the table, fills the indicator and makes the baby drink, and
 * CleanFaceAfter() starts the wiping minigame after a delay.
 */
#include "game/rooms/kitchen/cooking/drink_minigames.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/kitchen_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/state/campaign/free_play.h"

namespace nursery::kitchen {
namespace {

constexpr float kDrinkingSeconds = 4.333f;

constexpr float kPowderTime = 2;
constexpr float kCapTime = 4;
constexpr float kVanishSeconds = 0.5f;
constexpr float kParticleDelay = 0.45f;
/// The dirt shows while the baby is still licking its lips.
constexpr float kDirtLead = 1;

constexpr float kFruitTime = 0.5f;
constexpr float kPourTime = 2.2f;
constexpr float kJuiceToDirtSeconds = 5.65f;

}  // namespace

float DrinkMinigame::Serve() {
    ClearTable();
    if (const auto kitchen = KitchenController::Instance) {
        // A drink gives the whole of DynamicPercent() at once, where a cookie gives only its
        // share.
        kitchen->SetIndicator(kDrinkingSeconds, kitchen->DynamicPercent());
    }
    return PersonAs<KitchenPerson>().Drink(Taste().DrinkColor());
}

void DrinkMinigame::CleanFaceAfter(float seconds) {
    Invoke([this] { _cleanFaceMinigame->BeginMinigameSelection(); }, seconds);
}

ShakeBottleMinigame::ShakeBottleMinigame()
    : DrinkMinigame({.product = GameProductType::Mix,
                     .buttonHint = "BtnTopBottle",
                     .wishVoice = "tg-17",
                     .chooseVoice = "tg-19",
                     .shakeVoice = "tg-20",
                     .idleClip = "Idle",
                     .loadingSeconds = 4.65f,
                     .tapSound = "shakeBotle"}) {}

void ShakeBottleMinigame::Load() {
    _makingAnimation->SetClip("AddingBox");
    AudioController::PlaySound("unscrew");
    // Both delays, 2 and 4 seconds, fall within the 4.65 of loading, so these sounds have started
    // before the shake button appears.
    PlaySoundLater("Strew", kPowderTime);
    // Twice at once: the cap goes on tighter than it came off.
    PlaySoundLater("unscrew", kCapTime);
    PlaySoundLater("unscrew", kCapTime);
}

bool ShakeBottleMinigame::MayEncourage() const {
    // Replaces the default test, so in the campaign the words are spoken even if another voice is
    // playing.
    return !IsFreePlay();
}

void ShakeBottleMinigame::ReachLastMark() {
    AudioController::StopSound("shakeBotle");
    // Serving waits for the shrinking to end, because ClearTable() would hide the bottle at once.
    Tween::Scale(transform(), 0, kVanishSeconds).OnComplete(Bind(this, &ShakeBottleMinigame::Vanished));
}

void ShakeBottleMinigame::Vanished() {
    ShowFinalParticle(kParticleDelay);
    // Serve() runs first and gives the length of the drinking. If that is 5 seconds, the wiping
    // begins after 4.
    CleanFaceAfter(Serve() - kDirtLead);
}

JuiceMakinMinigame::JuiceMakinMinigame()
    : DrinkMinigame({.product = GameProductType::Juice,
                     .buttonHint = "BtnTopBlender",
                     .wishVoice = "tg-66",
                     .chooseVoice = "tg-68",
                     .shakeVoice = "tg-71",
                     .idleClip = "Idle",
                     .loadingSeconds = 3,
                     .tapSound = "Blender",
                     .tapVolume = 0.5f}) {}

void JuiceMakinMinigame::Load() {
    _makingAnimation->SetClips({"AddingFruite", "IdleCover"}, true);
    PlaySoundLater("FruitDown", kFruitTime);
}

void JuiceMakinMinigame::ReachLastMark() {
    AudioController::StopSound("Blender");
    _makingAnimation->SetClip("JuiceToBottle");
    PlaySoundLater("pourInBotle", kPourTime);
}

void JuiceMakinMinigame::State_Event(const TrackEntry& entry, const std::string& name) {
    // The base must still see each event, or the clip would not pause at its marks and taps would
    // stay shut out.
    CookingMinigame::State_Event(entry, name);
    if (name != "JuiceToBottleStopAnim") return;
    AudioController::StopSound("pourInBotle");
    AudioController::PlaySound("tg-58", StreamGroup::VOICE);
    Serve();
    // Juice goes by a fixed time and ignores the length that Serve() returns.
    CleanFaceAfter(kJuiceToDirtSeconds);
}

}  // namespace nursery::kitchen
