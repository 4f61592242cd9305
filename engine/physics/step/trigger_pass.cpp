/*
 * Keeps the pairs of overlapping colliders in which at least one is a trigger, and passes them on
 * to components that implement ITriggerListener. FindOverlaps renews the sightings first, then
 * drops contacts that no longer hold, then looks for new ones around the colliders that changed.
 * Both later steps read hasChanged and the order by id from the sightings.
 */
#include "engine/physics/step/trigger_pass.h"

#include "engine/physics/contact_listeners.h"

namespace nursery {
namespace {

bool Listens(const Component& component) {
    return dynamic_cast<const ITriggerListener*>(&component) != nullptr;
}

void Tell(Component& component, ContactPhase phase, Collider2D& /*own*/, Collider2D& other) {
    auto& listener = dynamic_cast<ITriggerListener&>(component);
    switch (phase) {
        case ContactPhase::Enter: return listener.OnTriggerEnter(other);
        case ContactPhase::Stay: return listener.OnTriggerStay(other);
        case ContactPhase::Exit: return listener.OnTriggerExit(other);
    }
}

}  // namespace

TriggerPass::TriggerPass() : _contacts(Listens, Tell) {}

void TriggerPass::FindOverlaps(const Roster& roster) {
    LookAround(roster);
    _contacts.KeepWhere([this](const Collider2D& first, const Collider2D& second) {
        const Sighting& a = SightingOf(first);
        const Sighting& b = SightingOf(second);
        return !(a.hasChanged || b.hasChanged) || Trigger(a, b);
    });
    for (const Sighting& a : _sightings) {
        if (!a.hasChanged) continue;
        for (const Sighting& b : _sightings) {
            // When both changed, the pair comes up twice and is tested once: of ids 3 and 5, 3
            // tests 5, and 5 skips 3. Equal ids keep a collider from being tested against itself.
            const bool wasTested = b.hasChanged && b.liveId <= a.liveId;
            if (!wasTested && Trigger(a, b)) _contacts.Add(*a.collider, *b.collider);
        }
    }
}

void TriggerPass::LookAround(const Roster& roster) {
    // Both lists are in order of id, and newcomers have the highest, so one walk pairs them up.
    size_t next = 0;
    // The list is rewritten in place. Ids 1, 2, 3 followed by 2, 3, 4 put 2 in the slot of 1,
    // which has been passed already.
    size_t count = 0;
    for (Collider2D* collider : roster.Colliders()) {
        Sighting now{collider, collider->LiveId(), collider->transform().Version(), collider->CurrentTraits(),
                     collider->Bounds()};
        while (next < _sightings.size() && _sightings[next].liveId < now.liveId) ++next;
        // A newcomer finds nothing left to compare with and keeps hasChanged at true.
        if (next < _sightings.size()) {
            const Sighting& before = _sightings[next++];
            now.hasChanged = before.poseVersion != now.poseVersion || before.traits != now.traits;
        }
        if (count == _sightings.size()) _sightings.emplace_back();
        _sightings[count++] = now;
    }
    _sightings.resize(count);
}

const TriggerPass::Sighting& TriggerPass::SightingOf(const Collider2D& collider) const {
    // Expects the collider to be among the sightings, as a miss is not tested for.
    return *std::ranges::lower_bound(_sightings, collider.LiveId(), {}, &Sighting::liveId);
}

bool TriggerPass::Trigger(const Sighting& a, const Sighting& b) {
    return (a.traits.isTrigger || b.traits.isTrigger) && a.bounds.Overlaps(b.bounds) && a.traits.Meets(b.traits) &&
           &a.collider->object() != &b.collider->object() && a.collider->Overlaps(*b.collider);
}

}  // namespace nursery
