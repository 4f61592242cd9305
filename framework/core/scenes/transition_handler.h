#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/routine.h"
#include "engine/scene/job_handle.h"
#include "framework/core/offers/i_scene_offer.h"
#include "framework/core/utils/enum_names.h"

namespace nursery {

/// `Standard` fades the screen's colour; the others draw a picture across it.
enum class FadeType { Standard, FillAmount, Animation };
NURSERY_ENUM_NAMES(FadeType, Standard, FillAmount, Animation)

/// One transition, used once. The loader owns it while it runs, and its own routines while they do.
class TransitionHandler : public Object, public std::enable_shared_from_this<TransitionHandler> {
public:
    TransitionHandler(std::string scene, float duration, FadeType fade_type);

    /// An offer may replace it while the transition runs.
    std::string target_scene;

    // To be chained on the result of a switch, in the same frame.
    TransitionHandler& VisibleLoading(bool visible_loading_ui);
    /// `kClear` means the fader's own colour.
    TransitionHandler& FadeColor(Color fade_color);
    TransitionHandler& HandleILoadable(bool handle_all_resources);
    /// The least real time that the dark phase lasts.
    TransitionHandler& AnimationDuration(float duration);
    /// The most real time that the dark phase waits, once the scene has loaded, for what the scene waits for before
    /// it shows (`Awaiting`); 0 for not at all.
    TransitionHandler& AwaitingDuration(float duration);
    TransitionHandler& FadeInDuration(float in_fade);
    TransitionHandler& FadeOutDuration(float out_fade);
    TransitionHandler& AllowScreenObscuredEvent(bool allow);

    /// While this is false the loaded scene does not wake, and the transition does not complete.
    virtual TransitionHandler& AllowSceneActivation(bool allow = true);
    bool IsSceneActivationAllowed() const { return allow_done_transition; }

    /// Ends the running transition, if any, where it is, and clears the screen at once.
    static void Stop();

    /// For the loader: either logs why this cannot run, or queues its start for the next frame.
    bool IsValid();
    /// An offer ended while this transition runs.
    virtual void CompleteOffer(ISceneOffer& /*sceneOffer*/) {}

protected:
    /// Starts the work, a frame after the loader has accepted it.
    virtual void PrepareTransition() = 0;
    /// What happens once the screen is dark.
    virtual void OnDark() = 0;
    /// The load phase.
    virtual Routine LoadAction() = 0;
    virtual void Complete();

    void FadeIn() { FadeIn(&TransitionHandler::OnDark); }
    void FadeIn(void (TransitionHandler::*then)());
    void FadeOut();
    void ScreenObscured() const;
    void ShowLoadingUI() const;

    /// Goes on loading, at once or when the ad that the reply stands for has closed. Tells whether it waits.
    bool FollowOffers(OfferReply reply);
    void ContinueAfterAd();
    void ContinueLoading();

    /// Runs a routine of this transition on the persistent host, as the one that `Stop` ends.
    void StartRoutine(Routine routine);
    /// What is left of the least duration, for a phase that began at that unscaled time.
    Routine WaitMinimumDuration(double startTime) const;

    float animation_duration = 0;
    float awaiting_duration;
    bool visible_loading_ui = true;
    bool handle_loadables = true;
    Color fade_color = kClear;
    bool allow_done_transition = true;
    FadeType fade_type;
    bool _hasLoadStarted = false;

private:
    static constexpr std::uint8_t loadStateAwake = 0;
    /// Accepted by the loader, its start queued for the next frame.
    static constexpr std::uint8_t loadStateWaitOfPrepare = 1;
    static constexpr std::uint8_t loadStatePrepare = 2;

    static Routine KeepAlive(std::shared_ptr<TransitionHandler> handler, Routine routine);
    bool IsRunning() const;
    void NextFrameInit();
    void Fade(float target, float duration, Action callback) const;
    void OnAdVisibilityChanged(bool visible);

    float fade_out_duration;
    float fade_in_duration;
    bool allow_screen_obscured_event = true;
    std::uint8_t loadState = loadStateAwake;
    RoutineHandle loadAction;
};

}  // namespace nursery
