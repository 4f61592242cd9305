#pragma once

#include <memory>

namespace nursery {

/// Hears, once and on any thread, how a review ended.
class IReviewListener {
public:
    virtual ~IReviewListener() = default;
    /// The store's dialog has ended, whatever the parent did in it.
    virtual void onComplete() = 0;
    /// It never ran.
    virtual void onFailed() = 0;
};

/// The store's own rating dialog.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void Launch(std::shared_ptr<IReviewListener> listener) = 0;
};

/// A desktop has no store, so every review fails.
class DesktopReview final : public IReviewService {
public:
    void Launch(std::shared_ptr<IReviewListener> listener) override { listener->onFailed(); }
};

}  // namespace nursery
