#pragma once

#include "engine/physics/step/contact_list.h"
#include "engine/physics/step/roster.h"

namespace nursery {

/// Finds the overlaps of triggers. Box2D would make no contacts between things that are not dynamic, and nearly all
/// of ours are moved by their transforms. Only colliders that changed since the last step are tested.
class TriggerPass {
public:
    TriggerPass();

    void FindOverlaps(const Roster& roster);
    void TellListeners() { _contacts.TellListeners(); }

private:
    struct Sighting {
        Collider2D* collider;
        std::uint64_t liveId;
        std::uint32_t poseVersion;
        Collider2D::Traits traits;
        Rect bounds;
        bool hasChanged = true;
    };

    void LookAround(const Roster& roster);
    const Sighting& SightingOf(const Collider2D& collider) const;
    static bool Trigger(const Sighting& a, const Sighting& b);

    std::vector<Sighting> _sightings;  // In order of id.
    ContactList _contacts;
};

}  // namespace nursery
