/*
 * Moves the clocks of numbered tracks and layers what their clips key into a single pose. Advance
 * takes the tracks through their events and completions and tells the listener, and Evaluate then
 * rebuilds the pose if anything has marked it stale. A new clip fades from the pose last
 * evaluated, so a frame calls Advance first and Evaluate after it. Listeners may change tracks in
 * the middle of a notice, which a counter on the track brings to light.
 */
#include "engine/animation/clip_player.h"

#include <cmath>
#include <utility>

namespace nursery {
namespace {

/// Frame times add up with rounding errors, and a clip of one second must still end on the sixtieth frame.
constexpr float kRoundingSlack = 1e-4f;

}  // namespace

void ClipPlayer::Reset(Pose setup) {
    // Cut goes first: with _isOnShow false, ClearAll begins no fades, whose target indexes would
    // belong to the old pose.
    Cut();
    ClearAll();
    _setup = std::move(setup);
    _pose = _setup;
}

TargetPose& ClipPlayer::Setup(int target) {
    _isStale = true;
    return _setup[target];
}

void ClipPlayer::Set(int track, const baked::Clip& clip, bool loops) {
    TrackAt(track).queue.clear();
    Begin(TrackAt(track), {&clip, loops});
}

void ClipPlayer::Queue(int track, const baked::Clip& clip, bool loops) {
    if (IsFinished(track)) return Set(track, clip, loops);
    TrackAt(track).queue.push_back({&clip, loops});
}

void ClipPlayer::Clear(int track) {
    if (!FindPlaying(track)) return;
    TrackAt(track).queue.clear();
    Begin(TrackAt(track), {});
}

void ClipPlayer::ClearAll() {
    for (const auto& [index, track] : _tracks) Clear(index);
}

std::optional<TrackEntry> ClipPlayer::Current(int track) const {
    const Track* found = FindPlaying(track);
    return found ? std::optional(found->Entry()) : std::nullopt;
}

bool ClipPlayer::IsFinished(int track) const {
    const Track* found = FindPlaying(track);
    return !found || found->IsFinished();
}

float ClipPlayer::Time(int track) const {
    const Track* found = FindPlaying(track);
    return found ? found->time : 0;
}

void ClipPlayer::SetTime(int index, float seconds) {
    if (!FindPlaying(index)) return;
    Track& track = TrackAt(index);
    const float length = track.play.clip->length;
    // In a loop of 2 seconds, 5 becomes 1, while exactly 2 stays at the end and still completes
    // when the track next runs.
    if (track.Repeats() && seconds > length) seconds = std::fmod(seconds, length);
    MoveTo(track, std::clamp(seconds, 0.0f, length));
    ++track.changes;
}

void ClipPlayer::Cut() {
    for (auto& [index, track] : _tracks) track.fade.Finish();
    _isRunning = false;
    _isOnShow = false;
    _isStale = true;
}

void ClipPlayer::Advance(float seconds) {
    if (seconds <= 0) return;
    _isRunning = true;
    for (auto& [index, track] : _tracks) {
        // A fade ignores the speed, so that a clip which starts frozen still comes to its first pose.
        _isStale |= track.fade.IsRunning();
        // The fade is read before this step can finish it, since the frame in which it ends needs
        // one more evaluation without it.
        track.fade.Advance(seconds);
        Run(track, seconds * _listener.ClipSpeed());
    }
}

bool ClipPlayer::Evaluate() {
    // A pose evaluated before any time has passed does not count as shown, so clips set until then
    // start without a fade.
    _isOnShow = _isRunning;
    if (!std::exchange(_isStale, false)) return false;
    _pose = _setup;
    // Ascending track order lets a higher track overwrite the channels it keys. A cleared track
    // still fades out towards what lies below it.
    for (const auto& [index, track] : _tracks) {
        if (track.play.clip) {
            for (const baked::Curve& curve : track.play.clip->curves) {
                const baked::ChannelValue value = baked::Sample(curve.keys, track.time);
                if (baked::IsSet(value)) _pose[curve.target][curve.channel] = value;
            }
        }
        track.fade.Apply(_pose);
    }
    return true;
}

ClipPlayer::Track& ClipPlayer::TrackAt(int index) {
    Track& track = _tracks[index];
    track.index = index;
    return track;
}

const ClipPlayer::Track* ClipPlayer::FindPlaying(int index) const {
    const auto found = _tracks.find(index);
    return found != _tracks.end() && found->second.play.clip ? &found->second : nullptr;
}

void ClipPlayer::Begin(Track& track, Play play) {
    // A clip that follows on from itself is a loop in all but name, and a fade would make it stumble.
    const bool carriesOn = track.isAtEnd && play.clip == track.play.clip;
    if (_isOnShow && !carriesOn) track.fade.Begin(_pose, track.play.clip, play.clip);
    track.play = play;
    ++track.changes;
    _isStale = true;
    if (!play.clip) return;
    MoveTo(track, 0);
    _listener.ClipStarted(track.Entry());
}

void ClipPlayer::MoveTo(Track& track, float seconds) {
    const auto& events = track.play.clip->events;
    // An event at exactly this time is still to come: with events at 0, 0.5 and 1, moving to 0.5
    // makes index 1 the next. The search needs them sorted by time.
    track.nextEvent = std::ranges::lower_bound(events, seconds, {}, &baked::ClipEvent::time) - events.begin();
    track.time = seconds;
    track.isAtEnd = false;
    _isStale = true;
}

void ClipPlayer::Run(Track& track, float seconds) {
    while (!track.IsFinished() && _listener.ClipSpeed() > 0) {
        // BeginNextPass adds one change of its own. Any more come from a handler, and the rest of
        // the frame's time is then dropped.
        unsigned expectedChanges = track.changes;
        if (track.isAtEnd) {
            BeginNextPass(track);
            ++expectedChanges;
        } else if (!RunToNextStop(track, seconds)) {
            return;
        }
        // A clip that a listener sets begins with the next frame, so listeners cannot keep this loop going.
        if (track.changes != expectedChanges) return;
    }
}

bool ClipPlayer::RunToNextStop(Track& track, float& seconds) {
    const baked::Clip& clip = *track.play.clip;
    const bool hasEvent = track.nextEvent < clip.events.size();
    const float stop = hasEvent ? clip.events[track.nextEvent].time : clip.length;
    _isStale = true;
    if (track.time + seconds < stop - kRoundingSlack) {
        track.time += seconds;
        return false;
    }
    // From 0.95, a step of 0.1 to a stop at 1 leaves 0.05 to run on with. A stop reached early,
    // within the slack, would leave less than nothing, hence the 0.
    seconds = std::max(0.0f, seconds - (stop - track.time));
    track.time = stop;
    if (hasEvent) {
        _listener.ClipEventReached(track.Entry(), clip.events[track.nextEvent++].name);
    } else {
        // Set before the notice, so that a clip which the handler queues behind a last, unlooped
        // one starts at once.
        track.isAtEnd = true;
        _listener.ClipCompleted(track.Entry());
    }
    return true;
}

void ClipPlayer::BeginNextPass(Track& track) {
    if (track.queue.empty()) {
        MoveTo(track, 0);
        ++track.changes;
        return;
    }
    const Play next = track.queue.front();
    track.queue.pop_front();
    Begin(track, next);
}

}  // namespace nursery
