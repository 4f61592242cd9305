/*
 * Runs one store review and takes its waiting panel away afterwards. Launch wraps the panel and
 * the callback in a listener and hands that to the installed service. Success, failure and an
 * exception at the start all lead to onComplete, which queues the clean-up; a failure queues the
 * store page before it.
 */
#include "framework/core/review/in_app_review.h"

#include "engine/core/immortal.h"
#include "engine/platform/device.h"
#include "framework/core/logging/quv_debug.h"
#include "framework/core/messages/warning_panel.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/timing/next_frame_call.h"

namespace nursery {

namespace {

struct Installed {
    std::shared_ptr<IReviewService> service;
};

/// One review. The store may answer on its own thread, so the answers only queue what was bound beforehand.
class InAppReviewAndroid final : public IReviewListener {
public:
    InAppReviewAndroid(WarningPanel& progressPanel, Action callback)
        : _hidePanel(Bind(progressPanel, [&progressPanel] { progressPanel.HideMessage(); })),
          _callback(std::move(callback)) {}

    void onComplete() override {
        NextFrameCall::Add(_hidePanel);
        if (!_callback.IsEmpty()) NextFrameCall::Add(_callback);
    }

    void onFailed() override {
        NextFrameCall::Add(&InAppReview::OpenBrowser);
        onComplete();
    }

private:
    const Action _hidePanel;
    const Action _callback;
};

}  // namespace

void InAppReview::Install(std::shared_ptr<IReviewService> service) {
    Immortal<Installed>().service = std::move(service);
}

IReviewService& InAppReview::Service() {
    const auto& service = Immortal<Installed>().service;
    // Inside Launch this exception counts as a failed review, so the store page is opened instead.
    if (!service) throw std::runtime_error("There is no review service");
    return *service;
}

void InAppReview::Launch(Action callback) {
    const auto bridge = std::make_shared<InAppReviewAndroid>(WarningPanel::ShowPleaseWait(), std::move(callback));
    // The service may answer before its Launch returns, as DesktopReview does. That works because
    // an answer merely queues its actions.
    if (!kSceneLoaderLog.Attempt("Launch In-App review failed", [&] { Service().Launch(bridge); })) bridge->onFailed();
}

void InAppReview::OpenBrowser() {
    const std::string link = ConstSettings::GetApplicationMarketURL();
    // A link of at most one character counts as no store page.
    if (link.size() > 1) Device::Current().OpenUrl(link);
}

}  // namespace nursery
