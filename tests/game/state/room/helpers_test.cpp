/*
 * Checks three helpers that rooms use: a baby's queue of clips, the pulsing of a button, and the
 * playing of voices and effects. Each test lets game time run and then looks at what has started,
 * how large the button is, or which sound plays.
 */
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/minigames/button_pulsation_animation.h"
#include "game/state/room/babies.h"
#include "game/state/utils/my_utils.h"
#include "tests/harness/game.h"
#include "tests/support/frames.h"

namespace nursery {
namespace {

class NoisyPerson final : public BaseMiniGamePerson {
public:
    std::vector<std::string> started;

private:
    // Notes each clip as it starts, and whether it loops, so order and looping are compared in one
    // list.
    void State_Start(const TrackEntry& entry) override {
        started.push_back(std::string(entry.name) + (entry.loops ? " looped" : ""));
    }
};

TEST(Person, OnlyTheLastOfSeveralClipsLoops) {
    const Babies babies = AddBabies<NoisyPerson>(NewScene().Create("Baby"), {.clip = "3_Idle"}, [](auto&) {});
    auto& baby = dynamic_cast<NoisyPerson&>(ShowChosenBaby(babies));
    baby.AddAnim({"3_Check"}, true);
    RunSeconds(0.2f);
    EXPECT_TRUE(baby.started.empty()) << "the hooks were not live yet";

    baby.AddAnim({"3_Like"}, true);
    // Three clips are queued at once, and just the last may loop; a loop earlier in the row would
    // keep the later ones from starting.
    baby.AddAnim({"3_Happy", "3_Check", "3_Idle"}, false);
    RunSeconds(20);
    EXPECT_EQ(baby.started, (std::vector<std::string>{"3_Like", "3_Happy", "3_Check", "3_Idle looped"}));
}

TEST(ButtonPulsation, PulsesAndRestsAlsoInAPause) {
    SceneObject& button = NewScene().Create("Button");
    button.Add<ButtonPulsationAnimation>();
    Time::SetScale(0);

    // The waits add up to 0.25, 2.25 and 3.75 seconds: swollen, at rest, swollen again.
    const std::pair<float, float> scaleAfterWait[]{{0.25f, 1.2f}, {2, 1}, {1.5f, 1.2f}};
    for (const auto& [wait, scale] : scaleAfterWait) {
        RunSeconds(wait);
        EXPECT_NEAR(button.transform().LocalScale().x, scale, 0.02f) << wait;
    }
}

TEST(MyUtils, AVoiceAndAnEffectGoToTheirGroupsAndTheQueueFollows) {
    Game game;
    SceneManager::Register({.name = "MainMenu"});
    game.WaitForScene("MainMenu");
    bool hasEnded = false;
    // Queued first, yet heard only after the effect has ended.
    MyUtils::QueueSound("tg-12");
    MyUtils::PlaySound("success", Unowned([&hasEnded] { hasEnded = true; }));
    EXPECT_TRUE(AudioController::IsSoundPlaying("success", StreamGroup::FX));

    game.WaitUntil([&] { return hasEnded; }, "the effect's end");
    EXPECT_TRUE(AudioController::IsSoundPlaying("tg-12", StreamGroup::VOICE));
    RunSeconds(10);
    EXPECT_EQ(MyUtils::curentPlaySound(), "");
}

}  // namespace
}  // namespace nursery
