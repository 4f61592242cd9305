/*
 * Runs fades frame by frame and reads the fader's alpha, its filled image and the diary to see how
 * they begin, replace one another and end. Further cases cover receivers that misbehave while they
 * are being called, the shape of the window, and the decoding of pictures. Complaints that a case
 * provokes are announced with ExpectedLog before the call that causes them.
 */
#include <thread>

#include "engine/platform/screen.h"
#include "engine/platform/scripted_device.h"
#include "engine/ui/image.h"
#include "tests/framework/core/scenes/transition_stage.h"

namespace nursery {
namespace {

using testing::ElementsAre;
using Fade = TransitionStage;

struct Receiver final : Object, IFadeCallbackReceiver {
    void OnScreenBeganToGetDark() override { onDark(); }
    void OnScreenBecameFullyVisible() override { onVisible(); }
    Action onDark;
    Action onVisible;
};

TEST_F(Fade, ANewFadeEndsTheOldOneWhereItIsAndRunsItsCallback) {
    ServiceFade::FadeScreen(1, 1, Noting("old"));
    RunSeconds(0.5f);
    const ExpectedLog warning("ServieFade ► The current dimming operation is interrupted");
    ServiceFade::FadeScreen(0, 1, Noting("new"));
    // No frame has run since the new fade was requested, so the old callback is called by the
    // request itself.
    EXPECT_THAT(diary, ElementsAre("old"));
    RunSeconds(0.5f);
    // The old fade had reached 0.5 when it was cut short. The new one starts there and aims at 0
    // within 1 s, so halfway it stands at 0.25; starting from 1 it would be at 0.5.
    EXPECT_NEAR(Alpha(), 0.25f, 0.03f);
    RunSeconds(0.6f);
    EXPECT_THAT(diary, ElementsAre("old", "new"));
}

TEST_F(Fade, AnInstantFilledFadeCoversTheScreenAndThenLetsTouchesThrough) {
    ServiceFade::FadeScreenFillAmount(1, 0, nullptr, false);
    EXPECT_EQ(Fader().Child(0).Get<Image>().fillAmount, 1);
    EXPECT_TRUE(Fader().Child(0).IsActiveInHierarchy());
    ServiceFade::FadeScreenFillAmount(0, 0, nullptr, false);
    // A fill of 0 ends with the whole fader switched off, and an inactive object takes no touches.
    EXPECT_FALSE(Fader().IsActiveSelf());
}

TEST_F(Fade, AnOldFilledFadeCannotSwitchTheFaderOffUnderANewOne) {
    ServiceFade::FadeScreenFillAmount(1, 0, nullptr, false);
    // This fade would end after 0.5 s by switching the fader off. The one started next must
    // displace it, or the screen would be uncovered when that moment comes within the second run
    // below.
    ServiceFade::FadeScreenFillAmount(0, 0.5f, nullptr, false);
    ServiceFade::FadeScreen(1, 0.5f);
    RunSeconds(1);
    EXPECT_TRUE(Fader().IsActiveSelf());
    EXPECT_EQ(Alpha(), 1);
}

TEST_F(Fade, ReceiversMayFailOrRemoveTheNextOne) {
    Receiver first, second, third;
    // The first receiver removes the next one while the list is being walked and then throws. The
    // walk must skip the removed receiver, log the exception and still reach the third.
    first.onDark = Unowned([&] {
        ServiceFade::RemoveReceiver(second);
        throw std::runtime_error("oops");
    });
    second.onDark = Noting("second");
    third.onDark = Noting("third");
    first.onVisible = Noting("visible");
    // third is added twice but appears once in the diary, so a repeated registration has no
    // effect.
    for (Receiver* receiver : {&first, &second, &third, &third}) ServiceFade::AddReceiver(receiver);
    const ExpectedLog failure("ServiceFade std::runtime_error - oops");
    ServiceFade::FadeScreen(1, 0);
    ServiceFade::FadeScreen(0, 0, Noting("callback"));
    // The receivers hear that the screen is visible before the fade's own callback runs.
    EXPECT_THAT(diary, ElementsAre("third", "visible", "callback"));
}

TEST_F(Fade, ThePictureCoversEveryShapeOfWindow) {
    ServiceFade::FadeScreen(1, 0);
    for (const IVec2& size : {IVec2(1024, 768), IVec2(2560, 1080), IVec2(600, 900), IVec2(3000, 600)}) {
        Screen::SetWindowSize(size);
        Screen::LayOutAnew();
        RunFrames();
        const Rect covered = Fader().Get<RectTransform>().ScreenRect();
        // The rectangle has upright sides, so holding two opposite corners of the screen means
        // holding all of it.
        EXPECT_TRUE(covered.Contains(Vec2(0)) && covered.Contains(Screen::Size())) << size.x << "x" << size.y;
    }
}

class UnscriptedDevice final : public ScriptedDevice {
    bool IsScripted() const override { return false; }
};

// The launch's first fade draws the loading screen's pictures in its first frame, and decoding them there took that
// frame 40 to 70 ms of the main thread. Outside a script they are decoded on a thread as soon as the fader is made.
TEST_F(Fade, ThePicturesAreDecodedOnAThreadBeforeAnyFadeOutsideAScript) {
    constexpr int kMostWaits = 500;
    Device::Install(std::make_unique<UnscriptedDevice>());
    // Touching the fader is enough to have it made; no fade is started, so nothing has been drawn
    // yet.
    ServiceFade::SetAlpha(0);
    const Texture& picture = *Fader().Child(0).Get<Image>().sprite.GetTexture();
    // No frame runs in this loop, so the decoding can make progress only on another thread. The
    // limit is 500 waits of at least 10 ms, about 5 s, after which the expectation fails instead
    // of the test hanging.
    for (int wait = 0; wait < kMostWaits && !picture.IsPrepared(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(picture.IsPrepared());
    EXPECT_FALSE(picture.IsUploaded()) << "sent before it was drawn";
}

}  // namespace
}  // namespace nursery
