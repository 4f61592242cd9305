/*
 * Carries a transition from its acceptance to its end, leaving the steps in between to the derived
 * classes. IsValid queues NextFrameInit, which calls PrepareTransition; a fade in leads to OnDark,
 * then ContinueLoading starts LoadAction, which ends in Complete. Callbacks may arrive late, so
 * the steps check IsRunning, while loadState and _hasLoadStarted keep a phase from starting twice.
 * The object must be owned by a shared_ptr, as the fades and routines hold on to it through
 * shared_from_this.
 */
#include "framework/core/scenes/transition_handler.h"

#include "engine/core/clock.h"
#include "framework/core/ads/ads_interop.h"
#include "framework/core/fade/service_fade.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/core/timing/coroutine_handler.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

/// How long a scene change keeps the screen dark, at most, for what its scene waits for: a panel's pictures come in a
/// few frames, a tenth of a second or two on a busy machine. One that takes longer opens late rather than keep the
/// child before a dark screen.
constexpr float kLongestAwaiting = 2;

// Zero is kept as a real duration: -1 gives the settings' value, 0 stays 0.
float OrSettings(float duration) {
    return duration < 0 ? SceneLoaderBase::transition_duration() : duration;
}

}  // namespace

// fade_in_duration copies fade_out_duration, which works because the header declares the latter
// first; swapping the two declarations would read an unset value.
TransitionHandler::TransitionHandler(std::string scene, float duration, FadeType fade_type)
    : target_scene(std::move(scene)),
      awaiting_duration(kLongestAwaiting),
      fade_type(fade_type),
      fade_out_duration(OrSettings(duration)),
      fade_in_duration(fade_out_duration) {}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible_loading_ui) {
    this->visible_loading_ui = visible_loading_ui;
    return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color fade_color) {
    this->fade_color = fade_color;
    return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle_all_resources) {
    handle_loadables = handle_all_resources;
    return *this;
}

// Unlike the fade durations, a negative value does not fall back to the settings; it simply leaves
// nothing to wait for.
TransitionHandler& TransitionHandler::AnimationDuration(float duration) {
    animation_duration = duration;
    return *this;
}

TransitionHandler& TransitionHandler::AwaitingDuration(float duration) {
    awaiting_duration = duration;
    return *this;
}

TransitionHandler& TransitionHandler::FadeInDuration(float in_fade) {
    fade_in_duration = OrSettings(in_fade);
    return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float out_fade) {
    fade_out_duration = OrSettings(out_fade);
    return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
    allow_screen_obscured_event = allow;
    return *this;
}

// Records the permission that the waiting loops read once a frame, so it may be granted at any
// time during the wait.
TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
    kSceneLoaderLog.Log("Allow scene activation state changed to {}", TrueOrFalse(allow));
    allow_done_transition = allow;
    return *this;
}

void TransitionHandler::Stop() {
    if (!SceneLoaderBase::IsLoadingLevel()) return;
    kSceneLoaderLog.Log("Stop transition action");
    // A shared reference is taken because Complete makes the loader let go of the transition.
    const auto running = SceneLoaderBase::GetTransitionHandler()->shared_from_this();
    // The routine is stopped before completing, so that it cannot go on loading or complete a
    // second time. A simulated transition's screen_changed is not called on this path.
    running->loadAction.Stop();
    running->fade_out_duration = 0;
    running->Complete();
}

// More than a check: success also queues the start, so the loader must have made this the running
// transition by the next frame, or NextFrameInit drops it.
bool TransitionHandler::IsValid() {
    if (target_scene.empty() || target_scene == none_scene) {
        kSceneLoaderLog.Error("Switch to Null scene is impossible!");
        return false;
    }
    if (_hasLoadStarted) {
        kSceneLoaderLog.Error("The current transition is considered completed and cannot be reused.");
        return false;
    }
    loadState = loadStateWaitOfPrepare;
    NextFrameCall::Add(Bind(this, &TransitionHandler::NextFrameInit));
    return true;
}

bool TransitionHandler::IsRunning() const {
    return SceneLoaderBase::GetTransitionHandler().get() == this;
}

void TransitionHandler::NextFrameInit() {
    if (!IsRunning()) return;
    // Two accepted calls in one frame queue two starts; the first moves the state on and the
    // second ends here.
    if (loadState != loadStateWaitOfPrepare) {
        kSceneLoaderLog.Log("The call init the scene transition, was ignored since init already started.");
        return;
    }
    loadState = loadStatePrepare;
    PrepareTransition();
}

void TransitionHandler::Complete() {
    if (visible_loading_ui) ServiceFade::HideLoadingUI();
    // The loader lets go first: fading out ends an unfinished fade in, whose callback must find this transition over.
    const auto self = shared_from_this();
    // The loader's reference may be the last one, so self keeps this object alive for the fade
    // out.
    SceneLoaderBase::CompleteTransition();
    FadeOut();
}

// The callback shares ownership, so the object outlives the fade even if the transition is stopped
// meanwhile; IsRunning then keeps the next step from happening. Calling OnDark through the member
// pointer still reaches the derived class's version.
void TransitionHandler::FadeIn(void (TransitionHandler::*then)()) {
    Fade(1, fade_in_duration, Unowned([self = shared_from_this(), then] {
             if (self->IsRunning()) (*self.*then)();
         }));
}

void TransitionHandler::FadeOut() {
    Fade(0, fade_out_duration, nullptr);
}

// A target of 1 is dark and 0 is clear. fade_color has no effect on the picture fades.
void TransitionHandler::Fade(float target, float duration, Action callback) const {
    if (fade_type == FadeType::Standard) {
        ServiceFade::FadeScreen(target, duration, std::move(callback), fade_color);
    } else {
        ServiceFade::FadeScreenFillAmount(target, duration, std::move(callback), visible_loading_ui);
    }
}

void TransitionHandler::ScreenObscured() const {
    if (allow_screen_obscured_event) SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::ShowLoadingUI() const {
    if (visible_loading_ui) ServiceFade::ShowLoadingUI();
}

// ShowWithAds with an ad on screen subscribes and returns true; the same reply with no ad visible
// loads at once and returns false, as do the other replies.
bool TransitionHandler::FollowOffers(OfferReply reply) {
    // An ad that failed inside its offer has reported its end already, and will not again.
    const bool waits = reply == OfferReply::ShowWithAds && AdsInterop::isFullscreenAdVisible();
    waits ? ContinueAfterAd() : ContinueLoading();
    return waits;
}

void TransitionHandler::ContinueAfterAd() {
    AdsInterop::OnFullscreenAdVisibilityChanged() += Bind(this, &TransitionHandler::OnAdVisibilityChanged);
}

void TransitionHandler::OnAdVisibilityChanged(bool visible) {
    if (visible) return;
    // Unsubscribes before going on, so that an ad shown later does not call this again. The Bind
    // must name the same object and method as the one added.
    AdsInterop::OnFullscreenAdVisibilityChanged() -= Bind(this, &TransitionHandler::OnAdVisibilityChanged);
    kSceneLoaderLog.Log("Continue transition after all offers done");
    ContinueLoading();
}

void TransitionHandler::ContinueLoading() {
    if (!IsRunning()) return;
    // Reads the old flag and sets it in one step: the first call sees false and goes on, a second
    // sees true and is ignored.
    if (std::exchange(_hasLoadStarted, true)) {
        kSceneLoaderLog.Log(
            "The call to continue loading the scene, after processing the Scene Offers, was ignored since the load "
            "already started.");
        return;
    }
    kSceneLoaderLog.Log("Start coroutine of Load scene resources");
    StartRoutine(LoadAction());
}

void TransitionHandler::StartRoutine(Routine routine) {
    // LoadEmptyScene, for instance, may finish at once and start LoadAction from within this call.
    // Storing the outer, ended handle over the inner one would leave Stop unable to end the load.
    const RoutineHandle started = CoroutineHandler::Start(KeepAlive(shared_from_this(), std::move(routine)));
    // One that ended in its first step may have started the next, whose handle must stay.
    if (started.IsRunning()) loadAction = started;
}

// The unnamed parameter lives in the coroutine's frame, which keeps the handler alive until the
// routine ends; the routine itself has just a plain this.
Routine TransitionHandler::KeepAlive(std::shared_ptr<TransitionHandler> /*handler*/, Routine routine) {
    co_await std::move(routine);
}

Routine TransitionHandler::WaitMinimumDuration(double startTime) const {
    // With a least duration of 2 s and 0.5 s gone, 1.5 s is left. The times are subtracted as
    // doubles before narrowing, so a long uptime does not cost precision.
    const float rest = animation_duration - static_cast<float>(Time::UnscaledNow() - startTime);
    if (rest > 0) co_await RealSeconds(rest);
}

}  // namespace nursery
