/*
 * One object keeps a routine, a repeating call, a tween, a bell listener, a looping sound and a
 * trigger contact going, and is ended from inside a different one of them in each round. Each
 * piece of work reports to `Hear`, which counts the call and, at the chosen moment, destroys the
 * object on the spot. Afterwards the count must stand still, nothing may sound and the bell must
 * have no listeners.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact_listeners.h"
#include "engine/tween/tween.h"
#include "tests/support/frames.h"
#include "tests/support/tones.h"

namespace nursery {
namespace {

// Names the kind of work from inside which the object is ended. `Outside` is passed to `Hear` by
// none of them, so in that round the test does it.
enum class Moment { Outside, Routine, Invoke, TweenUpdate, TweenLoop, Listener, TriggerStay };

Event<> bell;

/// Keeps every kind of pending work going at once, and ends its own object from inside one kind when told.
class Busy final : public Component, public ITriggerListener {
public:
    Moment moment = Moment::Outside;
    // Belongs to the test and must be set before `Wake`, whose routine calls `Hear` at once and
    // writes through it.
    int* heard = nullptr;

    void OnTriggerStay(Collider2D&) override { Hear(Moment::TriggerStay); }

private:
    void Wake() override {
        StartRoutine(Loop());
        InvokeRepeating([this] { Hear(Moment::Invoke); }, 0, Time::kFixedStep);
        Tween::MoveLocalBy(transform(), Vec2(1, 0), 0.05f)
            .Yoyo()
            .OnUpdate(Bind(this, [this] { Hear(Moment::TweenUpdate); }))
            .OnLoop(Bind(this, [this] { Hear(Moment::TweenLoop); }));
        bell += Bind(this, [this] { Hear(Moment::Listener); });
        auto& sound = object().Add<AudioSource>();
        sound.SetClip(MakeTone("hum", 1, 440));
        // Looped, so it cannot fall silent by itself and hide a source that was left playing.
        sound.loop = true;
        sound.Play();
    }

    Routine Loop() {
        for (;;) {
            Hear(Moment::Routine);
            co_await NextFrame();
        }
    }

    bool _isEnding = false;

    void Hear(Moment from) {
        ++*heard;
        // The flag is touched only when the kind matches, and lets just the first match through.
        // In the `Listener` round the `Raise` below runs inside another raise, and could otherwise
        // come back here without end.
        if (from != moment || std::exchange(_isEnding, true)) return;
        object().Destroy();
        object().SetActive(false);  // And at once, so that what it started must let go in mid-call.
        bell.Raise();
    }
};

TEST(Teardown, AnObjectEndedFromInsideAnyOfItsPendingWorkLeavesNothingBehind) {
    Audio::SetOutput(AudioOutput::Loopback);
    for (const Moment moment : {Moment::Outside, Moment::Routine, Moment::Invoke, Moment::TweenUpdate,
                                Moment::TweenLoop, Moment::Listener, Moment::TriggerStay}) {
        SCOPED_TRACE(static_cast<int>(moment));
        Scene& scene = NewScene();
        // The toy is made inside this larger trigger, so contact is reported for as long as it
        // lives.
        scene.Create("Zone").Add<BoxCollider2D>(Vec2(4)).isTrigger = true;
        int heard = 0;
        const Ref<SceneObject> toy = Instantiate("Toy", [&](SceneObject& made) {
            made.Add<BoxCollider2D>(Vec2(1));
            auto& busy = made.Add<Busy>();
            busy.moment = moment;
            busy.heard = &heard;
        });
        // Stops once the toy is gone; 30 frames are the limit. The bell rings at frames 4, 9, 14
        // and so on, and `Outside` destroys at frame 10, when it has rung twice.
        for (int frame = 0; frame < 30 && toy; ++frame) {
            if (frame % 5 == 4) bell.Raise();
            if (frame == 10 && moment == Moment::Outside) toy->Destroy();
            Frame::Step(Time::kFixedStep);
        }
        ASSERT_FALSE(toy);
        EXPECT_GT(heard, 0);

        // Whatever survived would show up here, either through the bell or within the ten frames.
        const int before = heard;
        bell.Raise();
        RunFrames(10);
        EXPECT_EQ(heard, before) << "something of it ran on";
        EXPECT_THAT(Audio::PlayingNames(), testing::IsEmpty());
        EXPECT_FALSE(bell.HasListeners());
    }
}

}  // namespace
}  // namespace nursery
