#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace nursery {

enum class ContactPhase { Enter, Stay, Exit };

/// Remembers which pairs of colliders touch, and turns that into enter, stay and exit.
class ContactList {
public:
    /// Tells one listening component about its collider's contact with another.
    using Tell = void (*)(Component& listener, ContactPhase phase, Collider2D& own, Collider2D& other);
    /// Whether a component is a listener.
    using Listens = bool (*)(const Component& component);

    ContactList(Listens listens, Tell tell) : _listens(listens), _tell(tell) {}

    /// Starts a step: ends the contacts that fail the test, and those of colliders that were disabled meanwhile.
    template <class Test>
    void KeepWhere(Test stillTouch) {
        for (Contact& contact : _contacts) {
            const bool lasts = contact.IsIntact() && stillTouch(*contact.a.collider, *contact.b.collider);
            contact.phase = lasts ? ContactPhase::Stay : ContactPhase::Exit;
        }
    }

    /// Begins a contact, unless the two have one.
    void Add(Collider2D& a, Collider2D& b);

    /// Ends a step. Listeners may do anything, including to the colliders whose turn is still to come.
    void TellListeners();

private:
    /// Remembers whether an object has listeners, since asking every component is most of a resting contact's cost.
    struct Audience {
        Lifetime lastComponent;
        bool hasListeners = false;
    };

    struct Side {
        Ref<Collider2D> collider;
        std::uint64_t liveId;
        Audience onCollider;
        Audience onBody;

        bool IsIntact() const { return collider && collider->LiveId() == liveId; }
    };

    struct Contact {
        Side a;
        Side b;
        ContactPhase phase = ContactPhase::Enter;
        bool wasAnnounced = false;

        bool IsIntact() const { return a.IsIntact() && b.IsIntact(); }
    };

    void Announce(Contact& contact) const;
    void TellSide(ContactPhase phase, Side& side, Collider2D& other) const;
    bool HasListeners(const SceneObject& object, Audience& audience) const;

    Listens _listens;
    Tell _tell;
    std::vector<Contact> _contacts;
};

}  // namespace nursery
