#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "framework/core/agents/agent_object.h"
#include "framework/core/fade/fade_receivers.h"

namespace nursery {

class CanvasGroup;
class Graphic;
class Image;

/// Covers the screen while scenes change, in real time. A target of 1 covers it and 0 clears it.
///
/// A new fade ends the running one where it is, and that one's callback runs at once. Without the template nothing is
/// drawn, but receivers are still told and callbacks run at once.
///
/// The template's root has a canvas group and a full-screen graphic. Its children are the loading widgets, and the
/// first of them is a full-screen filled image.
class ServiceFade final : public AgentObject<ServiceFade>, public FadeReceivers {
public:
    static constexpr char prefab_path[] = "FadeScreen";

    /// Fades the root. `kClear` means the template's own colour.
    static RoutineHandle FadeScreen(float target_alpha, float duration, Action callback = nullptr,
                                    Color background_color = kClear);
    /// Draws the filled image across the screen in half the duration, and when covering holds it for the other half.
    static RoutineHandle FadeScreenFillAmount(float target, float duration, Action callback, bool visible_loading_ui);
    static void SceneTransition(bool open, Action callback, float fade_time);

    /// Ends a running colour fade and sets the alpha; nothing else changes.
    static void SetAlpha(float target_alpha);

    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }

private:
    struct FadeJob {
        Action callback;
        RoutineHandle job;
        bool isOver = false;
    };
    using JobPtr = std::shared_ptr<FadeJob>;

    void Wake() override;

    static bool CheckFader(float target, const Action& callback);
    static void SetLoadingUI(bool isShown);
    static void FinishJob(JobPtr& slot);
    void FinishAllJobs();

    RoutineHandle FadeAction(float target, float duration, Action callback, Color color);
    RoutineHandle FadeActionFillAmount(float target, float duration, Action callback, bool visible_loading_ui);
    RoutineHandle StartJob(JobPtr& slot, Routine motion, float target, Action callback);
    static Routine RunJob(JobPtr job, Routine motion, float target);
    static Routine MoveFill(Ref<Image> image, float fill_amount, float duration, bool visible_loading_ui);
    void DecodePicturesAhead();

    Ref<CanvasGroup> fade_group;
    /// The loading widgets.
    std::vector<Ref<SceneObject>> children;
    Ref<Graphic> background;
    Ref<Image> imageFillAmount;
    Color default_color;
    JobPtr fadeJob;
    JobPtr fadeJobFillAmount;
    std::future<void> picturesDecoding;
};

}  // namespace nursery
