/*
 * Checks the controls a player has over sound: the click of a button and the switches for sounds,
 * groups and vibration. A switch that is on means muted, so turning one on silences something or
 * stores a zero. The tests change a control and then listen to the mixed output or read the
 * preferences, which tells a change for this run from a saved one.
 */
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_device.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/services/audio/audio_toggle.h"
#include "framework/services/audio/button_click_sound.h"
#include "tests/framework/services/audio/sound_stage.h"
#include "tests/support/fingers.h"
#include "tools/drive/phone/scripted_phone.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using Kind = AudioToggle::Toggles;

class AudioControls : public SoundStage {
protected:
    AudioControls() { phone.Install(); }

    Toggle& AddSwitch(Kind kind) {
        SceneObject& object = scene.Create("Switch");
        // The object is inactive while the component is added, so the kind is already set when the
        // component first wakes. The Toggle returned below was not added here; it comes with the
        // AudioToggle.
        object.SetActive(false);
        object.Add<AudioToggle>().ToggleType = kind;
        object.SetActive(true);
        return object.Get<Toggle>();
    }

    ScriptedPhone phone;
};

TEST_F(AudioControls, AClickIsHeardAndFeltWhileAPauseHoldsEverythingElse) {
    ScriptedDevice::Current().kind = PlatformKind::Phone;
    QuvSettings::settings().click_btn_sound = "Low";
    const Camera& camera = scene.Create("Camera").Add<Camera>();
    scene.Create("Button").Add<BoxCollider2D>().object().Add<ButtonClickSound>();
    AudioController::PlayMusic("High");
    PauseManager::SetPause(true);

    // The button and its collider stand at the world's origin, so that point is converted to the
    // screen position to tap.
    fingers::Tap(camera.WorldToScreen(Vec2(0)));
    const auto samples = Listen(0.2f);
    // The click sounds at 0.8 although the game is paused, while the music started before the
    // pause is silent.
    EXPECT_NEAR(ToneLevel(samples, kLow), 0.8f, kTolerance);
    EXPECT_NEAR(ToneLevel(samples, kHigh), 0, kTolerance);
    EXPECT_THAT(phone.vibration->calls, ElementsAre("Vibrate 20"));
}

TEST_F(AudioControls, TheSoundSwitchShowsTheSavedMuteAndSavesAChange) {
    // A saved main volume of 0 is read as muted, so the switch comes up on and the voice cannot be
    // heard.
    Preferences::SetFloat("QuvMainVolume", 0);
    Toggle& toggle = AddSwitch(Kind::Sounds);
    AudioController::PlayVoice("High");
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_NEAR(Level(kHigh), 0, kTolerance);

    toggle.SetOn(false);
    RunFrames();  // The mixer glides to a new volume.
    EXPECT_NEAR(Level(kHigh), 1, kTolerance);
    EXPECT_EQ(Preferences::GetFloat("QuvMainVolume"), 1);

    // Muting without asking to save changes what a new switch shows, but the stored volume stays
    // at 1.
    AudioController::Mute(true);
    EXPECT_TRUE(AddSwitch(Kind::Sounds).IsOn());
    EXPECT_EQ(Preferences::GetFloat("QuvMainVolume"), 1);
}

TEST_F(AudioControls, AGroupSwitchMutesItsOwnGroupForThisRunOnly) {
    // The numbers are the group indices: each switch must mute the group with its own index.
    for (const auto& [kind, index] : {std::pair(Kind::FX, 0), {Kind::Voice, 1}, {Kind::Music, 2}}) {
        Toggle& toggle = AddSwitch(kind);
        EXPECT_FALSE(toggle.IsOn());
        toggle.SetOn(true);
        EXPECT_TRUE(AudioController::GetGroup(index)->IsMuted());
    }
    EXPECT_FALSE(Preferences::HasKey("quvgroupmutedMUSIC"));
}

TEST_F(AudioControls, TheVibrationSwitchAppearsOnlyOnAPhoneAndTheOldMusicSwitchNowhere) {
    // AddSwitch has just activated the object, so finding it inactive means the component switched
    // it off again.
    EXPECT_FALSE(AddSwitch(Kind::Vibro).object().IsActiveSelf());
    EXPECT_FALSE(AddSwitch(Kind::MusicDeprecated).object().IsActiveSelf());

    ScriptedDevice::Current().kind = PlatformKind::Phone;
    AddSwitch(Kind::Vibro).SetOn(true);
    // The fallback of 1 tells a stored 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("vibroEnabled", 1), 0);
}

}  // namespace
}  // namespace nursery
