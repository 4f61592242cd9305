#pragma once

#include "engine/physics/rigidbody.h"

class b2Body;
class b2World;

namespace nursery {

/// Box2D's counterpart of a `Rigidbody2D`, for as long as that is moved by forces. The component holds the truth.
class DynamicBody {
public:
    DynamicBody(b2World& world, Rigidbody2D& source);
    ~DynamicBody();
    DynamicBody(const DynamicBody&) = delete;
    DynamicBody& operator=(const DynamicBody&) = delete;

    bool IsWanted() const { return _source && _source->LiveId() == _liveId && _source->IsMovedByForces(); }
    b2Body& Body() const { return *_body; }

    /// Before the step: first the pose, then, once its colliders are attached, everything else.
    void ReadPose();
    void ReadMotion();
    /// After the step.
    void WriteBack();

private:
    void ReadMass();

    Ref<Rigidbody2D> _source;
    std::uint64_t _liveId;
    b2Body* _body;
    std::optional<std::uint32_t> _poseVersion;
    Vec2 _velocity{0};
    float _angularVelocity = 0;
    bool _wasAwake = true;
};

}  // namespace nursery
