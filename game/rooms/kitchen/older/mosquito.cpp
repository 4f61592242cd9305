/*
 * Runs an insect's visit to the kitchen, from a flight in along a random path to either an
 * unforced exit or a swat. Coroutines carry the flights: at the end of the way in, a fly lands on
 * the baby and leaves on a timer, while a mosquito sits until its clip's event sends it off. A tap
 * cancels the running flight and hands over to delayed calls that catch, drop and hide the insect.
 * The view hears through MosquitoGone that its row may end, and ignores that call unless the row
 * is still waiting for the insect.
 */
#include "game/rooms/kitchen/older/mosquito.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/services/ads/ads_manager.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/common/insect/insect.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/rooms/kitchen/older/mollo_controller_kitchen.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

constexpr float kFlightSeconds = 10;
constexpr float kStaySeconds = 3;
constexpr float kSwatterUpSeconds = 0.834f;
constexpr float kFallSeconds = 2;
// Counted in frames, not seconds, so the last stretch lasts longer at a low frame rate.
constexpr int kFramesAway = 10;
constexpr Vec3 kFarAway{15, 15, 0};

struct Buzz {
    const char* sound;
    float volume;
};

Buzz BuzzOf(Mosquito::Type type) {
    return type == Mosquito::Type::Fly ? Buzz{"Fly_sound", 0.5f} : Buzz{"buzzing mosquito_sound", 0.1f};
}

/// The point of the path at `t`, 0 to 1. A paused frame leaves `t` at an end, and that end is the last point.
Vec3 PointAt(const std::vector<Vec3>& path, float t) {
    // With five points, 0.5 gives index 2, while 1 gives 5, which the next line brings back to 4.
    // The path needs at least one point, or at() throws.
    const auto index = static_cast<std::size_t>(std::clamp(t, 0.0f, 1.0f) * static_cast<float>(path.size()));
    return path.at(std::min(index, path.size() - 1));
}

}  // namespace

void Mosquito::Wake() {
    MyUtils::PlaySound("tg-95");
    animSwatter->object().SetActive(false);
}

void Mosquito::Start() {
    StartRoutine(MoveMosquito());
    const Buzz buzz = BuzzOf(type);
    AudioController::PlaySound(buzz.sound, StreamGroup::FX, buzz.volume, /*loop=*/true);
    animMosquito->OnClipEvent += Bind(this, &Mosquito::AnimationState_Event);
    animSwatter->OnClipEvent += Bind(this, &Mosquito::AnimationState_Event);
}

void Mosquito::OnDisable() {
    StopBuzzing();
    animMosquito->OnClipEvent -= Bind(this, &Mosquito::AnimationState_Event);
    animSwatter->OnClipEvent -= Bind(this, &Mosquito::AnimationState_Event);
}

void Mosquito::StartMosquito() {
    object().SetActive(true);
    AdsManager::HideSmallBanner();
}

// Taking the absolute value first makes the facing depend on the sign of `x` alone, whichever way
// the insect faced before.
void Mosquito::Flip(float x) {
    const Vec2 scale = transform().LocalScale();
    transform().SetLocalScale(Vec2(x * std::abs(scale.x), scale.y));
}

void Mosquito::Approach(Vec3 target) {
    const Vec3 here = transform().Position();
    // At speed 2 a frame of 1/60 s covers about 3% of the remaining distance, so the motion eases
    // along instead of jumping between points. The clamp keeps a frame longer than half a second
    // from overshooting.
    const float share = std::clamp(Speed * Time::Delta(), 0.0f, 1.0f);
    transform().SetPosition(here + (Vec3(Vec2(target), here.z) - here) * share);
}

Routine Mosquito::MoveMosquito() {
    const Item& path = points.at(Random::Index(points.size()));
    Flip(path.direction.x);
    const float rightEdge = Camera::Main()->View().max.x;
    // Leading points beyond the camera's right edge are skipped, so no flight time is spent out of
    // sight. If all of them lie beyond it, the whole path is kept, since PointAt can't take an
    // empty one.
    const auto first = std::ranges::find_if(path.points, [rightEdge](Vec3 point) { return point.x <= rightEdge; });
    const std::vector<Vec3> way(first == path.points.end() ? path.points.begin() : first, path.points.end());
    for (float t = 0; t < 1; t += Time::Delta() / kFlightSeconds) {
        Approach(PointAt(way, t));
        co_await NextFrame();
    }
    if (type == Type::Fly) {
        LandOnBaby();
    } else {
        animMosquito->SetClip("Sit", true);
    }
}

void Mosquito::LandOnBaby() {
    // From here on a swat no longer ends the row in Catch; the dummy's button, shown below, leads
    // to that.
    KitchenView::instance->IsMolloFlySit = true;
    MolloControllerKitchen::instanse->AddAnim("3_Eyes");
    animMosquito->SetClip("Stay", true);
    MyUtils::StartTimer(kStaySeconds, Bind(this, [this] {
                            KitchenView::instance->btnNipple->object().SetActive(true);
                            MolloControllerKitchen::instanse->AddAnim("3_Cry");
                            FlyOut();
                        }));
}

void Mosquito::AnimationState_Event(const TrackEntry&, const std::string& name) {
    // Both skeletons report here, so the clip event's name decides. After a tap the event must not
    // start a new flight.
    if (name == "SitStopAnim" && !oneClick) FlyOut();
}

void Mosquito::FlyOut() {
    animMosquito->SetClip("Fly", true);
    StartRoutine(MoveMosquitoRevert());
}

Routine Mosquito::MoveMosquitoRevert() {
    const Item& path = points.at(Random::Index(points.size()));
    const Vec2 scale = transform().LocalScale();
    transform().SetLocalScale(Vec2(-scale.x, scale.y));
    // Counting down from 1 visits the points last to first. The path is drawn anew, so the way out
    // may differ from the way in.
    for (float t = 1; t > 0; t -= Time::Delta() / kFlightSeconds) {
        Approach(PointAt(path.points, t));
        co_await NextFrame();
    }
    for (int frame = 0; frame < kFramesAway; ++frame) {
        Approach(kFarAway);
        co_await NextFrame();
    }
    co_await NextFrame();
    Hide();
    // Nobody swatted it: the row is over all the same.
    KitchenView::instance->MosquitoGone();
}

void Mosquito::OnPointerDown(const PointerEvent&) {
    if (std::exchange(oneClick, true)) return;
    // Must come before the Invoke calls below, which take over from the flight. Both delays count
    // from the tap, not from each other.
    StopAllRoutines();
    StopBuzzing();
    SwingSwatter(*animSwatter);
    Invoke(&Mosquito::Catch, kSwatSeconds);
    Invoke(&Mosquito::OffSwatter, kSwatterUpSeconds);
}

void Mosquito::Catch() {
    animMosquito->SetClip("Catch", true);
    if (KitchenView::instance && !KitchenView::instance->IsMolloFlySit) KitchenView::instance->MosquitoGone();
}

void Mosquito::OffSwatter() {
    animSwatter->object().SetActive(false);
    object().Add<Rigidbody2D>();
    Invoke(&Mosquito::Hide, kFallSeconds);
}

void Mosquito::Hide() {
    object().SetActive(false);
    AdsManager::RefreshSmallBannerForCurrentScene();
}

void Mosquito::StopBuzzing() const {
    AudioController::StopSound(BuzzOf(type).sound);
}

}  // namespace nursery::kitchen
