#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "engine/animation/cross_fade.h"
#include "engine/animation/pose.h"
#include "engine/animation/track_entry.h"

namespace nursery {

/// Whoever a `ClipPlayer` plays for. Each of these may set, queue and clear clips.
class IClipListener {
public:
    /// Asked again after every notice, so that a handler can freeze the clip on the spot.
    virtual float ClipSpeed() const = 0;
    virtual void ClipStarted(const TrackEntry& entry) = 0;
    virtual void ClipCompleted(const TrackEntry& entry) = 0;
    virtual void ClipEventReached(const TrackEntry& entry, const std::string& name) = 0;

protected:
    ~IClipListener() = default;
};

/// Tracks of queued clips, their clocks, and the pose that they add up to. It knows nothing of scene objects.
class ClipPlayer {
public:
    explicit ClipPlayer(IClipListener& listener) : _listener(listener) {}

    /// Drops every clip and takes the setup pose of a new set of targets.
    void Reset(Pose setup);

    /// What a channel is worth while no clip keys it.
    TargetPose& Setup(int target);

    void Set(int track, const baked::Clip& clip, bool loops);
    void Queue(int track, const baked::Clip& clip, bool loops);
    void Clear(int track);
    void ClearAll();

    std::optional<TrackEntry> Current(int track) const;
    bool IsFinished(int track) const;
    float Time(int track) const;

    /// Jumps within the current clip. The events that are jumped over do not fire.
    void SetTime(int track, float seconds);

    /// Forgets what was on show, so that nothing fades from it.
    void Cut();

    void Advance(float seconds);

    /// Brings `CurrentPose` up to date. False if it already was.
    bool Evaluate();
    const Pose& CurrentPose() const { return _pose; }

private:
    struct Play {
        const baked::Clip* clip = nullptr;
        bool loops = false;
    };

    struct Track {
        int index = 0;
        Play play;
        std::deque<Play> queue;
        float time = 0;
        size_t nextEvent = 0;
        bool isAtEnd = false;  ///< This pass has raised its completion.
        unsigned changes = 0;  ///< Tells the clock that a listener has taken the track over.
        CrossFade fade;

        TrackEntry Entry() const { return {play.clip->name, play.clip->length, index, play.loops}; }
        bool Repeats() const { return play.loops && play.clip->length > 0; }
        bool IsFinished() const { return !play.clip || (isAtEnd && queue.empty() && !Repeats()); }
    };

    Track& TrackAt(int index);
    const Track* FindPlaying(int index) const;
    void Begin(Track& track, Play play);
    void MoveTo(Track& track, float seconds);
    void Run(Track& track, float seconds);
    bool RunToNextStop(Track& track, float& seconds);
    void BeginNextPass(Track& track);

    IClipListener& _listener;
    std::map<int, Track> _tracks;  ///< A map, because listeners add tracks while it is being walked.
    Pose _setup;
    Pose _pose;
    bool _isStale = true;
    bool _isRunning = false;
    bool _isOnShow = false;  ///< A running pose has been evaluated, so there is something to fade from.
};

}  // namespace nursery
