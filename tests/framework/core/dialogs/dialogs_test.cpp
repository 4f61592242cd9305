/*
 * Opens and closes dialogs and the pause panel by touch, by the back key and by code, and watches
 * how they react to higher views, scene changes and ads. AddDialog assembles a panel from a
 * screen-wide blocker and a box, and the two Start methods place it on the stage and keep it in
 * dialog. IsOpenAfterAWhile then lets the animation end and judges the result, so it may be called
 * only after one of them.
 */
#include "framework/core/ads/ads_interop.h"
#include "framework/core/buttons/pause_buttons.h"
#include "framework/core/dialogs/pause_panel.h"
#include "framework/core/messages/warning_panel.h"
#include "tests/framework/core/interface_stage.h"

namespace nursery {

namespace {

class Dialogs : public InterfaceStage {
protected:
    template <class Panel>
    static Panel& AddDialog(SceneObject& hud) {
        RectTransform& root = AddRect(hud, "Dialog");
        root.Stretch();
        auto& panel = root.object().Add<Panel>();
        panel.blocker = root.object().AddChild("Blocker");
        // A clear image cannot be seen but still catches the taps beside the box. The box is added
        // later and so lies in front of it.
        panel.blocker->template Add<Image>(kClear).rect().Stretch();
        panel.pannel = AddPicture(root.object(), "Box", {0, 0}).Get<RectTransform>();
        return panel;
    }

    void StartWithDialog(const std::function<void(DialoguePanel&)>& setUp = [](DialoguePanel&) {}) {
        Start([&](SceneObject& hud) { setUp(*(dialog = AddDialog<DialoguePanel>(hud))); });
    }

    void StartWithPause() {
        Start([this](SceneObject& hud) {
            // Off to begin with, so that finding it on later can only be the work of the pause.
            ScriptedDevice::Current().isScreenKeptOn = false;
            AddPicture(hud, "Pause", {600, 300}, "Pause").Add<PauseButton>().pause = true;
            dialog = AddDialog<PausePanel>(hud);
        });
    }

    bool IsOpenAfterAWhile() {
        game->Wait(0.4f);
        // Blocker and box must come and go together; a blocker left behind would swallow the taps
        // meant for the scene.
        EXPECT_EQ(game->IsActive("Dialog/Blocker"), game->IsActive("Dialog/Box"));
        // Being active is not enough: a box still growing or shrinking has another scale and
        // counts as not open.
        return game->IsActive("Dialog/Box") && dialog->pannel->transform().LocalScale() == Vec2(1);
    }

    Ref<DialoguePanel> dialog;
};

TEST_F(Dialogs, OnlyALaterTapBesideTheBoxClosesIt) {
    StartWithDialog();
    EXPECT_FALSE(IsOpenAfterAWhile());

    dialog->TogglePannel();
    // This tap comes right after the opening and must not close the dialog; the same tap does so
    // once the dialog has been up for a while.
    game->TapAt(kCorner);
    EXPECT_TRUE(IsOpenAfterAWhile());
    game->TapAt(game->PlaceOf("Dialog/Box"));
    EXPECT_TRUE(IsOpenAfterAWhile());
    game->TapAt(kCorner);
    EXPECT_FALSE(IsOpenAfterAWhile());
}

TEST_F(Dialogs, OpeningWhileItClosesKeepsItOpen) {
    StartWithDialog();
    dialog->ShowPannel(true, false);
    dialog->ShowPannel(false);
    // Reopens 0.1 s into the closing. The end of the closing must not hide the box afterwards, and
    // its scale has to get back to 1.
    game->Wait(0.1f);
    dialog->ShowPannel(true);
    EXPECT_TRUE(IsOpenAfterAWhile());
}

TEST_F(Dialogs, AHigherViewClosesItOrOnlyHidesIt) {
    StartWithDialog([](DialoguePanel& panel) { panel.contains_external_links = true; });
    for (const bool closes : {false, true}) {
        dialog->disable_on_overlap_view = closes;
        dialog->ShowPannel(true);
        // The message stays for 0.5 s, so the check 0.4 s later still finds it above the dialog.
        // One more second lets it leave, and then a dialog that was merely hidden has to be back.
        WarningPanel::Show("Above", false).HideMessage(0.5f);
        EXPECT_FALSE(IsOpenAfterAWhile());
        game->Wait(1);
        EXPECT_EQ(IsOpenAfterAWhile(), !closes);
    }
}

TEST_F(Dialogs, OneOpenedBeneathAHigherViewStaysShut) {
    StartWithDialog([](DialoguePanel& panel) {
        panel.contains_external_links = true;
        // Ranks the dialog beneath the message that is already up when it is asked to open.
        panel.order_of_view = -5;
    });
    WarningPanel::Show("Above", false);
    dialog->ShowPannel(true);
    game->Wait(0.4f);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(game->IsActive("Dialog/Blocker"));
}

TEST_F(Dialogs, TheButtonAndTheBackKeyPauseAndTheBlockerResumes) {
    StartWithPause();
    game->Tap("Pause");
    EXPECT_TRUE(IsOpenAfterAWhile());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(ScriptedDevice::Current().isScreenKeptOn);

    game->TapAt(kCorner);
    EXPECT_FALSE(IsOpenAfterAWhile());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(ScriptedDevice::Current().isScreenKeptOn);

    // The first press of the back key pauses and the second resumes, with the panel following each
    // time.
    for (const bool pauses : {true, false}) {
        game->Back();
        EXPECT_EQ(IsOpenAfterAWhile(), pauses);
        EXPECT_EQ(PauseManager::IsPaused(), pauses);
    }
}

TEST_F(Dialogs, LeavingAPausedSceneEndsThePause) {
    StartWithPause();
    game->Tap("Pause");
    SceneManager::Register({.name = "NewSelectionMenu"});
    game->Open("NewSelectionMenu");
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(Dialogs, ThePausePanelStaysAwayDuringAnAd) {
    StartWithPause();
    AdsInterop::SetFullscreenAdVisible(true);
    // Asks for the pause in code, as an ad covers the screen; the request must not bring up the
    // panel.
    PauseManager::SetPause(true);
    EXPECT_FALSE(IsOpenAfterAWhile());
}

}  // namespace

}  // namespace nursery
