#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "framework/core/review/review_service.h"

namespace nursery {

/// Lets a parent rate the game: in the store's own dialog, or failing that on its store page.
class InAppReview {
public:
    /// `app/` chooses the service.
    static void Install(std::shared_ptr<IReviewService> service);
    /// Throws while there is none.
    static IReviewService& Service();

    /// Shows "Please wait" meanwhile. The callback runs on a later frame, however the review ends.
    static void Launch(Action callback = nullptr);
    /// Opens the game's store page, if it has one.
    static void OpenBrowser();
};

}  // namespace nursery
