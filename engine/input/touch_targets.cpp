/*
 * Works out where a finger could touch an object by asking the routing rules about sample points,
 * without sending any event. A `Probe` gathers the on-screen boxes of an object and has
 * `FindFreeSpot` search them for a point that would reach one of its handlers. Objects that poll
 * the input are tried last, as they only need a place that is not covered by a modal. `List` does
 * this for the objects with touch handlers, and `PointOn` for a single object.
 */
#include "engine/input/touch_targets.h"

#include "engine/input/event_system.h"
#include "engine/input/free_spot.h"
#include "engine/input/routing.h"
#include "engine/input/screen_space.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"

namespace nursery {
namespace {

using routing::Nearest;

Rect WholeScreen() {
    return {Vec2(0), Screen::Size()};
}

/// Tries presses on one object without making them.
class Probe {
public:
    // Keeps references, so the areas and the object must outlive the probe.
    Probe(const UiAreas& ui, const SceneObject& object, bool heedsRefusals)
        : _ui(ui), _object(object), _heedsRefusals(heedsRefusals) {}

    template <class Handler>
    bool Offers() const {
        bool offers = false;
        routing::ForEachHandler<Handler>(&_object, [&](Handler& handler) { offers |= Accepts(handler); });
        return offers;
    }

    /// A box whose centre reaches one of its handlers.
    std::optional<Rect> FindSpot() const {
        if (!Offers<ITouchTarget>()) return std::nullopt;
        const auto spot = SearchParts([this](Vec2 point) { return TakesEvent(point) || TakesMessage(point); });
        // Polling counts only where no event or message would arrive.
        return spot ? spot : FindPolledSpot();
    }

    /// A box whose centre is on it or on something below it.
    std::optional<Rect> FindExposedSpot() const {
        return SearchParts([this](Vec2 point) {
            const SceneObject* hit = routing::TopAt(_ui, point);
            return hit && hit->IsWithin(_object);
        });
    }

private:
    // `List` heeds refusals; `PointOn` does not, so it can also find a point on a component that
    // is refusing touches at the moment.
    bool Accepts(const ITouchTarget& handler) const { return !_heedsRefusals || handler.IsTakingTouches(); }

    bool TakesEvent(Vec2 point) const {
        // Only pointer events stop while the system is off; `TakesMessage` and polling are still
        // tried.
        if (!EventSystem::IsEnabled()) return false;
        SceneObject* hit = routing::TopAt(_ui, point);
        const bool isPressed = routing::PressReceiver(hit) == &_object;
        // Being the receiver is not enough, because routing ignores refusals: a handler that
        // refuses still keeps the touch from its parents. `Offers` then asks whether a handler of
        // that kind accepts. A press receiver that has only a click handler is covered by the next
        // condition.
        return (isPressed && (Offers<IPointerDownHandler>() || Offers<IPointerUpHandler>())) ||
               (Nearest<IPointerClickHandler>(hit) == &_object && Offers<IPointerClickHandler>()) ||
               (Nearest<IDragHandler>(hit) == &_object && Offers<IDragHandler>());
    }

    bool TakesMessage(Vec2 point) const {
        // Asks for the topmost collider, not `TopAt`, since ordinary interface elements do not
        // block press messages.
        return Offers<IPressHandler>() && routing::ColliderAt(point) == &_object && !IsBehindModal(point);
    }

    bool IsBehindModal(Vec2 point) const {
        // The pixel left out at the edges lets an overlay that falls just short of the screen
        // count as covering it.
        const Rect nearlyAll{Vec2(1), Screen::Size() - 1.0f};
        return std::any_of(_ui.All().begin(), _ui.All().end(), [&](const UiAreas::Area& area) {
            // An object that belongs to the covering element is in front with it, not behind it.
            return area.isOverlay && area.shape.Box().Intersection(nearlyAll) == nearlyAll &&
                   _ui.Contains(area, point) && !_object.IsWithin(*area.object);
        });
    }

    std::optional<Rect> FindPolledSpot() const {
        std::optional<Rect> spot;
        const auto isOpen = [this](Vec2 point) { return !IsBehindModal(point); };
        routing::ForEachHandler<IPollingTarget>(&_object, [&](const IPollingTarget& target) {
            // The first target that yields a spot settles it; later ones are skipped.
            if (spot || !Accepts(target)) return;
            if (const auto area = target.TouchArea()) {
                // The area is in the object's own world, so it is converted and clipped to the
                // screen. If nothing is left, `FindFreeSpot` answers nothing.
                spot = FindFreeSpot(WorldToScreen(_object).Apply(*area).Intersection(WholeScreen()), isOpen);
            } else if (_object.Find<Collider2D>()) {
                // The parts include colliders of objects below this one, hence the test for its
                // own.
                spot = SearchParts([&](Vec2 point) { return IsOnOwnCollider(point) && isOpen(point); });
            } else {
                spot = FindFreeSpot(WholeScreen(), isOpen);
            }
        });
        return spot;
    }

    bool IsOnOwnCollider(Vec2 point) const {
        // Colliders are tested in world units, so the pixel is taken back through the inverse.
        const Vec2 world = WorldToScreen(_object).Inverse().Apply(point);
        bool isOn = false;
        _object.ForEach<Collider2D>([&](auto& own) { isOn |= own.IsActiveAndEnabled() && own.Contains(world); });
        return isOn;
    }

    /// The on-screen boxes of its images and colliders and those below it, its own first.
    std::vector<Rect> Parts() const {
        std::vector<Rect> parts;
        for (const auto& area : _ui.All()) {
            if (area.object->IsWithin(_object)) parts.push_back(_ui.VisibleBox(area).Intersection(WholeScreen()));
        }
        for (const auto& collider : _object.AllInChildren<Collider2D>(Search::ActiveOnly)) {
            if (!collider->IsActiveAndEnabled()) continue;
            // Bounds are only a box about the collider, and the box may be empty after clipping.
            // The search still has to test its points.
            parts.push_back(WorldToScreen(collider->object()).Apply(collider->Bounds()).Intersection(WholeScreen()));
        }
        return parts;
    }

    std::optional<Rect> SearchParts(const std::function<bool(Vec2)>& isFree) const {
        for (const Rect& part : Parts()) {
            // Takes the first part with a spot, not the roomiest, so the order of `Parts` matters.
            if (auto spot = FindFreeSpot(part, isFree)) return spot;
        }
        return std::nullopt;
    }

    const UiAreas& _ui;
    const SceneObject& _object;
    bool _heedsRefusals;
};

}  // namespace

std::vector<TouchTarget> TouchTargets::List() {
    const UiAreas ui = UiAreas::Current();
    std::vector<TouchTarget> targets;
    const SceneObject* previous = nullptr;
    for (const auto& handler : SceneManager::FindAll<ITouchTarget>()) {
        SceneObject& object = handler.As<Component>()->object();
        // An object with several handlers is listed once. Only the object just before is compared,
        // so this relies on its handlers coming in a row.
        if (std::exchange(previous, &object) == &object) continue;
        const Probe probe(ui, object, true);
        if (const auto box = probe.FindSpot())
            targets.push_back({object, object.Path(), *box, probe.Offers<IDragHandler>()});
    }
    return targets;
}

std::optional<Vec2> TouchTargets::PointOn(const SceneObject& object) {
    const UiAreas ui = UiAreas::Current();
    const Probe probe(ui, object, false);
    // An object without enabled touch handlers only has to be exposed. One that has them but
    // cannot be reached gets no such second try.
    const auto spot = probe.Offers<ITouchTarget>() ? probe.FindSpot() : probe.FindExposedSpot();
    // The centre is the point that was tested; other points of the box may miss.
    return spot ? std::optional(spot->Center()) : std::nullopt;
}

}  // namespace nursery
