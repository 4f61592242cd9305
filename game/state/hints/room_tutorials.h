#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/state/hints/hints.h"

namespace nursery {

/// A room's hints by name: each puts one of the room's hands on one of its points, after the delay of `Hints`.
/// Hiding takes the hand away at once but does not cancel a hint that still waits; `Hints::Cancel` does.
class NamedHints : public Component {
public:
    enum class Hand { World, Swipe, Ui };

    struct Hint {
        std::string name;
        Hand hand = Hand::World;
        std::optional<float> delay;
        std::string voice;  ///< Spoken as the hand appears.
    };

    /// A hint's place in the list is its number: the index of its point, and its tween id.
    explicit NamedHints(std::vector<Hint> hints) : _hints(std::move(hints)) {}

    // Set by the scene.
    std::vector<Ref<SceneObject>> objPoints;
    Ref<SceneObject> objTutorial;
    Ref<SceneObject> objTutorialSwipe;
    Ref<SceneObject> objTutorialUI;

    /// A name that is not in the list does nothing.
    void Show(bool isShow, std::string_view nameObj);

    void EnableTutorial(bool isShow, int numInArray) { Enable(objTutorial, isShow, numInArray); }
    void EnableTutorialSwipe(bool isShow, int numInArray) { Enable(objTutorialSwipe, isShow, numInArray); }
    void EnableTutorialUI(bool isShow, int numInArray) { Enable(objTutorialUI, isShow, numInArray); }

protected:
    /// Runs first in every request, to show or to hide.
    virtual void OnRequest() {}

private:
    void Enable(Ref<SceneObject> hand, bool isShow, int number);
    void Appear(SceneObject& hand, int number);

    std::vector<Hint> _hints;
};

/// Gives a room's hints their `instance`, and the event through which its minigames ask for them.
///
///     class KitchenTutorials final : public RoomTutorials<KitchenTutorials> {
///     public:
///         KitchenTutorials() : RoomTutorials({{"BtnTopBibs", Hand::Ui}, {"Spoon", Hand::World}}) {}
///     };
///
///     KitchenTutorials::Offer("Spoon");
template <class Room>
class RoomTutorials : public NamedHints {
public:
    static inline Ref<Room> instance;
    /// Show or hide, and the hint's name. Harmless while the room is not there.
    static inline Event<bool, std::string_view> ShowTutorial;

    explicit RoomTutorials(std::vector<Hint> hints) : NamedHints(std::move(hints)) {}

    /// Asks for the hint, unless hints are off.
    static void Offer(std::string_view name) {
        if (Hints::AreOn()) ShowTutorial.Raise(true, name);
    }
    static void Hide(std::string_view name) { ShowTutorial.Raise(false, name); }

protected:
    void Wake() override { instance = static_cast<Room*>(this); }
    void OnEnable() override { ShowTutorial += Bind(this, &NamedHints::Show); }
    void OnDisable() override { ShowTutorial -= Bind(this, &NamedHints::Show); }
};

}  // namespace nursery
