/*
 * Holds one entry for each touching pair and reports its phase to the listeners. A step first
 * calls `KeepWhere`, which marks the known pairs as staying or ending, then `Add` for what touches
 * now, then `TellListeners`. Live ids tell a collider that was disabled and enabled again from the
 * one that made the contact.
 */
#include "engine/physics/step/contact_list.h"

#include "engine/physics/rigidbody.h"

namespace nursery {

void ContactList::Add(Collider2D& a, Collider2D& b) {
    // The lower id goes first, so 7 with 3 and 3 with 7 are both stored as 3 with 7 and match.
    if (a.LiveId() > b.LiveId()) return Add(b, a);
    const auto isSame = [&](const Contact& known) {
        return known.a.liveId == a.LiveId() && known.b.liveId == b.LiveId();
    };
    if (std::ranges::none_of(_contacts, isSame)) _contacts.push_back({{a, a.LiveId()}, {b, b.LiveId()}});
}

void ContactList::TellListeners() {
    // Exits go first: something that jumps from one zone to another is never in both.
    for (Contact& contact : _contacts) {
        const bool bothExist = contact.a.collider && contact.b.collider;
        // A contact can end before its enter was told, if an earlier listener disabled one side.
        // It then gets no exit either.
        if (contact.phase == ContactPhase::Exit && contact.wasAnnounced && bothExist) Announce(contact);
    }
    std::erase_if(_contacts, [](const Contact& contact) { return contact.phase == ContactPhase::Exit; });
    // Each pair is checked just before its turn, since listeners called earlier in the loop may
    // have disabled or destroyed a side.
    for (Contact& contact : _contacts) {
        if (contact.IsIntact()) Announce(contact);
    }
}

void ContactList::Announce(Contact& contact) const {
    contact.wasAnnounced = true;
    TellSide(contact.phase, contact.a, *contact.b.collider);
    TellSide(contact.phase, contact.b, *contact.a.collider);
}

void ContactList::TellSide(ContactPhase phase, Side& side, Collider2D& other) const {
    Collider2D& own = *side.collider;
    const auto tellObject = [&](const SceneObject& object, Audience& audience) {
        if (!HasListeners(object, audience)) return;
        object.ForEach<Component>([&](Component& component) {
            if (_listens(component)) component.Guarded("a contact", [&] { _tell(component, phase, own, other); });
        });
    };
    const Rigidbody2D* body = own.Body();
    tellObject(own.object(), side.onCollider);
    // A body on the collider's own object is left out, or its components would hear of the contact
    // twice.
    if (body && &body->object() != &own.object()) tellObject(body->object(), side.onBody);
}

bool ContactList::HasListeners(const SceneObject& object, Audience& audience) const {
    Lifetime last;  // A new component is always the last.
    object.ForEach<Component>([&](const Component& component) { last = component.lifetime(); });
    // The components are asked again only when the last one is not the one remembered.
    if (std::exchange(audience.lastComponent, last) != last) {
        audience.hasListeners = false;
        object.ForEach<Component>([&](const Component& component) { audience.hasListeners |= _listens(component); });
    }
    return audience.hasListeners;
}

}  // namespace nursery
