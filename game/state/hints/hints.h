#pragma once

#include <optional>

#include "engine/core/callback.h"
#include "engine/scene/scene_object.h"

namespace nursery {

/// The rooms' numbered hints. A hint is a delayed call in unscaled time whose tween id is its number. Asking for one
/// cancels those with any other number from 0 to 52, and it is dropped when its hand is destroyed.
///
///     if (Hints::AreOn()) Hints::Show(kBibHint, _slectionTutorial);
///     Hints::Cancel(kBibHint, _slectionTutorial);
///
/// The delay is the record's `delayTutorial` unless one is given. The hands themselves are made in `hands.h`.
class Hints {
public:
    /// Whether the record asks for hints. Nothing here checks it, because some hints show regardless.
    static bool AreOn();
    static float Delay();

    /// Activates the hand where it is.
    static void Show(int id, Ref<SceneObject> hand, std::optional<float> delay = {});
    /// Puts the hand on the point, as that stands when the delay is over, and activates it.
    static void ShowAt(int id, Ref<SceneObject> hand, Ref<SceneObject> point, std::optional<float> delay = {});
    /// For a hint that does more than show a hand. It is dropped with the owner of `show`.
    static void Schedule(int id, Action show, std::optional<float> delay = {});

    /// Forgets that hint if it is still waiting, and hides the hand if one is given.
    static void Cancel(int id, Ref<SceneObject> hand = nullptr);
    /// Forgets every waiting hint from 0 to 52. Hands that show already stay.
    static void CancelAll();
};

}  // namespace nursery
