#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace nursery {

/// Work that a scene transition can wait for while the screen is dark. Always held by a `std::shared_ptr`.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    /// From 0 to 1.
    virtual float progress() const = 0;
    /// The byte count of a download, shown to the player; empty when there is none.
    virtual std::string GetProgressBytesString() const { return {}; }
    /// The steps that a transition drives. Progress is read once a step, so wait frame by frame.
    virtual Routine GetEnumerator() = 0;
    /// Abandons the work.
    virtual void Dispose() = 0;
};

using LoadablePtr = std::shared_ptr<ILoadable>;

}  // namespace nursery
