#pragma once

#include "engine/physics/collider.h"

class b2Body;
class b2Fixture;
class b2Shape;
class b2World;

namespace nursery {

/// Box2D's counterpart of a solid collider: fixtures on a dynamic body, or else on a stand-in body of its own that
/// follows the transform.
class Solid {
public:
    /// `host` is the dynamic body that the collider belongs to, if any. It must outlive this.
    Solid(b2World& world, Collider2D& source, b2Body* host);
    ~Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static Solid& Of(b2Fixture& fixture);

    Collider2D& Source() const { return *_source; }
    const Collider2D::Traits& Traits() const { return _traits; }

    /// False once the collider is gone, or has changed in a way that needs a new `Solid`.
    bool IsCurrent() const;

    /// Follows the transform.
    void ReadPose();

private:
    void Build(const Affine& placeOnBody);
    void Attach(const b2Shape& shape);
    void Detach();

    Ref<Collider2D> _source;
    std::uint64_t _liveId;
    Collider2D::Traits _traits;
    std::uint64_t _hostId;
    b2Body* _body;
    std::optional<std::uint32_t> _poseVersion;
    std::optional<Affine> _placeOnBody;
    std::vector<b2Fixture*> _fixtures;
};

}  // namespace nursery
