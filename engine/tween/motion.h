#pragma once

#include <algorithm>

#include "engine/core/callback.h"

namespace nursery {

class TweenState;

/// Whether a tween still has anyone to work for. Of several parts, the greatest counts.
enum class Purpose { Unknown, Lost, Kept };

template <class... Args>
Purpose PurposeOf(const Callback<Args...>& callback) {
    if (callback.IsEmpty()) return Purpose::Unknown;
    return callback ? Purpose::Kept : Purpose::Lost;
}

/// What a tween changes, apart from its clock. This base changes nothing.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the start values. Called once.
    virtual void Begin() {}
    /// Shows that share of the way. Eases and incremental loops go beyond 0 and 1.
    virtual void Show(float /*share*/, TweenState& /*tween*/) {}
    /// A new loop is about to start from the beginning.
    virtual void Rewind() {}
    /// How far it goes, once begun.
    virtual float Distance() const { return 1; }
    /// False if there is nothing beyond the end for an incremental loop to go on to.
    virtual bool CanOverrun() const { return true; }
    /// True once what it must write to is gone. That ends the tween, whoever else is waiting for it.
    virtual bool IsStranded() const { return false; }
    virtual Purpose purpose() const { return Purpose::Unknown; }
};

}  // namespace nursery
