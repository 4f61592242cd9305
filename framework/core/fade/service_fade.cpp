#include "framework/core/fade/service_fade.h"

#include "engine/core/clock.h"
#include "engine/core/futures.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/timing/coroutine_handler.h"

namespace nursery {

namespace {

constexpr float kDarkAbove = 0.9f;
constexpr float kClearBelow = 0.01f;
// Without a fader the limits are these.
constexpr float kUnseenDarkAbove = 0.99f;
constexpr float kUnseenClearBelow = 0.1f;

void CallBack(const Action& callback) {
    Utils::Attempt("Service Fade Callback", callback);
}

/// Moves a field to the target in that much real time, starting with this frame's share.
template <class Owner>
Routine MoveField(Ref<Owner> owner, float Owner::*field, float target, float duration) {
    const float speed = duration > 0 ? std::abs(target - *owner.*field) / duration : 0;
    while (speed > 0 && *owner.*field != target) {
        *owner.*field = MoveTowards(*owner.*field, target, Time::UnscaledDelta() * speed);
        co_await NextFrame();
    }
    *owner.*field = target;
}

/// The loading screen's pictures not yet on the GPU: its filled image is as large as the screen.
std::vector<std::shared_ptr<Texture>> PicturesToSend(const SceneObject& screen) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const Ref<Image>& image : screen.AllInChildren<Image>()) {
        std::shared_ptr<Texture> picture = image->sprite ? image->sprite.GetTexture() : nullptr;
        if (picture && !picture->IsUploaded() && std::ranges::count(pictures, picture) == 0) {
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

}  // namespace

void ServiceFade::Wake() {
    if (!IsAgent()) return;
    children = object().Children();
    fade_group = Get<CanvasGroup>();
    background = Get<Graphic>();
    imageFillAmount = object().Child(0).Get<Image>();
    default_color = background->color;
    object().SetActive(false);
    DecodePicturesAhead();
}

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action callback, Color background_color) {
    if (!CheckFader(target_alpha, callback)) return {};
    return agent->FadeAction(Clamp01(target_alpha), duration, std::move(callback), background_color);
}

RoutineHandle ServiceFade::FadeScreenFillAmount(float target, float duration, Action callback,
                                                bool visible_loading_ui) {
    if (!CheckFader(target, callback)) return {};
    return agent->FadeActionFillAmount(Clamp01(target), duration, std::move(callback), visible_loading_ui);
}

void ServiceFade::SceneTransition(bool open, Action callback, float fade_time) {
    FadeScreen(open ? 0 : 1, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
    if (!CheckUIAgent(prefab_path, true) || !agent->imageFillAmount) return;
    FinishJob(agent->fadeJob);
    agent->fade_group->alpha = target_alpha;
}

bool ServiceFade::CheckFader(float target, const Action& callback) {
    // A template that lacks a part is as good as none.
    if (CheckUIAgent(prefab_path, true) && agent->imageFillAmount) return true;
    if (target > kUnseenDarkAbove) CallEventBeganToGetDark();
    if (target < kUnseenClearBelow) CallEventBecameFullyVisible();
    CallBack(callback);
    return false;
}

void ServiceFade::SetLoadingUI(bool isShown) {
    if (!agent) return;
    for (const auto& child : agent->children) child->SetActive(isShown);
}

void ServiceFade::FinishJob(JobPtr& slot) {
    const JobPtr job = std::exchange(slot, nullptr);
    if (!job || std::exchange(job->isOver, true)) return;
    kSceneLoaderLog.Warning("ServieFade ► The current dimming operation is interrupted to start a new one.");
    job->job.Stop();
    CallBack(std::exchange(job->callback, nullptr));
}

void ServiceFade::FinishAllJobs() {
    // The callback of an interrupted fade may itself start one.
    while (fadeJob || fadeJobFillAmount) {
        FinishJob(fadeJob);
        FinishJob(fadeJobFillAmount);
    }
}

RoutineHandle ServiceFade::FadeAction(float target, float duration, Action callback, Color color) {
    FinishAllJobs();
    fade_group->SetEnabled(true);
    background->SetEnabled(true);
    background->color = color == kClear ? default_color : color;
    imageFillAmount->fillAmount = 1;
    imageFillAmount->object().SetActive(false);
    if (target > kDarkAbove) {
        CallEventBeganToGetDark();
        object().SetActive(true);
    }
    if (target > fade_group->alpha) DecodePicturesAhead();
    return StartJob(fadeJob, MoveField(fade_group, &CanvasGroup::alpha, target, duration), target, std::move(callback));
}

RoutineHandle ServiceFade::FadeActionFillAmount(float target, float duration, Action callback,
                                                bool visible_loading_ui) {
    FinishAllJobs();
    object().SetActive(true);
    fade_group->SetEnabled(false);
    background->SetEnabled(false);
    if (target > kDarkAbove) {
        CallEventBeganToGetDark();
        imageFillAmount->fillAmount = 1 - target;
    }
    imageFillAmount->object().SetActive(true);
    if (target > 0) DecodePicturesAhead();
    return StartJob(fadeJobFillAmount, MoveFill(imageFillAmount, target, duration, visible_loading_ui), target,
                    std::move(callback));
}

void ServiceFade::DecodePicturesAhead() {
    // Begun as the game boots, or as a fade begins if they are not yet on the GPU then. The launch's first fade draws
    // them in its first frame, which decoding them took 40 to 70 ms of the main thread. A draw that comes before the
    // thread is done waits for what it draws, so nothing shows late, and the fade keeps its time. They stay on the
    // GPU for the later changes. Under script nothing is decoded ahead.
    if (Device::Current().IsScripted()) return;
    if (IsRunning(picturesDecoding)) return;
    std::vector<std::shared_ptr<Texture>> pictures = PicturesToSend(object());
    if (pictures.empty()) return;
    picturesDecoding = Texture::PrepareAheadOnAThread(std::move(pictures));
}

Routine ServiceFade::MoveFill(Ref<Image> image, float fill_amount, float duration, bool visible_loading_ui) {
    const float half = duration / 2;
    co_await MoveField(image, &Image::fillAmount, fill_amount, half);
    if (visible_loading_ui && fill_amount > 0.5f) ShowLoadingUI();
    if (fill_amount > 0 && half > 0) co_await RealSeconds(half);
}

RoutineHandle ServiceFade::StartJob(JobPtr& slot, Routine motion, float target, Action callback) {
    const JobPtr job = slot = std::make_shared<FadeJob>(FadeJob{.callback = std::move(callback)});
    job->job = CoroutineHandler::Start(RunJob(job, std::move(motion), target));
    return job->job;
}

Routine ServiceFade::RunJob(JobPtr job, Routine motion, float target) {
    co_await std::move(motion);
    job->isOver = true;
    if (target < kClearBelow) {
        // A filled-image fade leaves the alpha alone, and the next colour fade must start from a clear screen.
        agent->fade_group->alpha = target;
        agent->object().SetActive(false);
        CallEventBecameFullyVisible();
    }
    CallBack(std::exchange(job->callback, nullptr));
}

}  // namespace nursery
