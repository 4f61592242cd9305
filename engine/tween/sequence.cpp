/*
 * Combines tweens into one that drives them all from its own clock. `Insert` hands a tween to the
 * motion behind the sequence, marks it as nested and stretches the sequence to cover it;
 * appending, joining and the callback helpers all end there. While running, `Show` turns its share
 * into seconds, then plays the parts forward in order of start or scrubs them back in reverse.
 * Parts can be added only until the sequence is under way.
 */
#include <ranges>
#include <stdexcept>

#include "engine/tween/tween_list.h"
#include "engine/tween/tween_state.h"

namespace nursery {
namespace {

/// Runs other tweens on one clock.
class SequenceMotion final : public Motion {
public:
    // The start of the latest append, which `Join` shares; 0 before the first one.
    float lastAppendedAt = 0;

    void Add(float start, std::shared_ptr<TweenState> tween) {
        // Inserts after parts with an equal start, so ties run in the order they were added.
        // `PlayOn` relies on the sorting to stop early.
        _parts.insert(std::ranges::upper_bound(_parts, start, {}, &Part::start), {start, std::move(tween)});
    }

    void Show(float share, TweenState& sequence) override {
        const float time = Clamp01(share) * sequence.duration;
        // Compared with the previous time, so this has to come before `_time` is updated.
        const bool isBackwards = time < _time || sequence.IsScrubbing();
        _time = time;
        _repeats = sequence.loops != 1;
        isBackwards ? ScrubBack() : PlayOn(sequence);
    }

    void Rewind() override {
        _time = 0;
        ScrubBack();
    }

    bool CanOverrun() const override { return false; }

    bool IsStranded() const override {
        return std::ranges::any_of(_parts, [this](const Part& part) {
            // A lost target no longer matters once its part is complete, unless another loop will
            // need that part again.
            return part.tween->IsStranded() && (_repeats || !part.tween->IsComplete());
        });
    }

    Purpose purpose() const override {
        Purpose purpose = Purpose::Unknown;
        for (const auto& [start, tween] : _parts) {
            if (!tween->IsStranded()) purpose = std::max(purpose, tween->purpose());
        }
        return purpose;
    }

private:
    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    void PlayOn(const TweenState& sequence) {
        const bool isAtEnd = _time >= sequence.duration;
        for (const auto& [start, tween] : _parts) {
            // The parts are sorted, so the first one still to come ends the pass. Halting is
            // checked before each part because playing the one before may have stopped the
            // sequence.
            if (sequence.IsHalted() || start > _time + TweenState::kRoundingSlack) return;
            if (!tween->IsAlive() || tween->IsComplete()) continue;
            // At the end, parts are completed outright, so rounding cannot leave one just short of
            // its last value.
            isAtEnd ? tween->Complete() : tween->PlayTo(_time - start);
        }
    }

    /// Last first, so that of several parts on one property the earliest has the last word.
    void ScrubBack() {
        for (const auto& [start, tween] : std::views::reverse(_parts)) {
            // A part that ended before the new time keeps its end value: one from 1 to 2 is
            // untouched at time 3, but goes back to 0.5 at time 1.5. The test for time 0 catches
            // parts of no length at the very start, for which 0 < 0 + 0 is false.
            const bool isAffected = _time <= 0 || _time < start + tween->TotalDuration();
            if (isAffected && tween->IsUnderWay() && tween->IsAlive()) tween->ScrubBackTo(_time - start);
        }
    }

    std::vector<Part> _parts;  ///< In order of their starts.
    float _time = 0;
    bool _repeats = false;  ///< Then it is never done with any part.
};

SequenceMotion& PartsOf(const TweenState& sequence) {
    auto* parts = dynamic_cast<SequenceMotion*>(sequence.motion.get());
    // Also refuses a tween that is no sequence, since the cast then gives null.
    if (!parts || sequence.IsUnderWay() || sequence.isNested) {
        throw std::logic_error("Only a sequence that has not begun can be added to");
    }
    return *parts;
}

}  // namespace

Tween Tween::Sequence() {
    // Linear, so that the parts' clock runs evenly and easing is left to each part. The duration
    // starts at 0 and grows with `Insert`.
    return Launch(std::make_unique<SequenceMotion>(), 0).Linear();
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    const auto sequence = Lock();
    const auto part = tween.Lock();
    if (!sequence || !part) return *this;
    if (part->IsEndless() || part->isNested || part == sequence) {
        throw std::logic_error("A tween that is endless, or already in a sequence, cannot be put into one");
    }
    // The part's own delay is folded into its start. Inserted at 1 with a delay of 0.5 and a total
    // duration of 2, it starts at 1.5 and the sequence lasts at least 3.5.
    const float start = std::max(atSeconds, 0.0f) + part->delay;
    // `PartsOf` may throw, so it comes before the part is marked as nested.
    PartsOf(*sequence).Add(start, part);
    part->isNested = true;
    sequence->duration = std::max(sequence->duration, start + part->TotalDuration());
    return *this;
}

Tween Tween::Append(Tween tween) const {
    // Appending 2 seconds, then 1, then joining 3 puts the last two both at 2 and makes the
    // sequence 5 long.
    if (const auto sequence = Lock()) PartsOf(*sequence).lastAppendedAt = sequence->duration;
    return Join(std::move(tween));
}

Tween Tween::Join(Tween tween) const {
    const auto sequence = Lock();
    return sequence ? Insert(PartsOf(*sequence).lastAppendedAt, std::move(tween)) : *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return Append(Timer(seconds));
}

Tween Tween::AppendCallback(Action action) const {
    // A timer of no length adds no time, so whatever is appended next starts at the same moment.
    return Append(Timer(0).OnComplete(std::move(action)));
}

Tween Tween::InsertCallback(float atSeconds, Action action) const {
    return Insert(atSeconds, Timer(0).OnComplete(std::move(action)));
}

}  // namespace nursery
