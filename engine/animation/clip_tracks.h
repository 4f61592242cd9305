#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip_library.h"
#include "engine/animation/clip_player.h"
#include "engine/core/event.h"

namespace nursery {

/// Plays clips by name on numbered tracks: the part of a `Skeleton` that game code talks to most.
///
/// A higher track overrides only the channels that its clip keys, and what no clip keys is in the setup pose. Clips
/// cross-fade briefly. A finished clip holds its last pose and stays current. An unknown clip is a logged error and
/// changes nothing. All of this works before the object has woken, and from inside the events below.
class ClipTracks : private IClipListener {
public:
    /// Set to 0 in an event's handler, it freezes the clip on that event.
    float timeScale = 1;
    bool useUnscaledTime = false;

    /// Raised inside the call that starts the clip, if one does.
    Event<const TrackEntry&> OnClipStarted;
    /// At the end of every pass, but not for a clip that is replaced before its end.
    Event<const TrackEntry&> OnClipCompleted;
    /// With the event's name.
    Event<const TrackEntry&, const std::string&> OnClipEvent;

    /// Replaces the track's clip and drops its queue.
    void SetClip(std::string_view name, bool loop = false, int track = 0);
    /// Starts when the clip before it ends: behind a loop, at the end of that pass; with nothing playing, at once.
    void QueueClip(std::string_view name, bool loop = false, int track = 0);
    /// Sets the first and queues the others.
    void SetClips(const std::vector<std::string>& names, bool loopLast, int track = 0);
    void QueueClips(const std::vector<std::string>& names, bool loopLast, int track = 0);
    void ClearTrack(int track) { _player.Clear(track); }
    void ClearTracks() { _player.ClearAll(); }

    /// Empty for an empty track.
    std::string_view CurrentClip(int track = 0) const;
    /// True when the track is empty, or holds the last pose of its last clip.
    bool IsFinished(int track = 0) const { return _player.IsFinished(track); }
    /// Seconds into the current pass. Events that a jump passes over do not fire.
    float ClipTime(int track = 0) const { return _player.Time(track); }
    void SetClipTime(float seconds, int track = 0) { _player.SetTime(track, seconds); }

    bool HasClip(std::string_view name) const { return !_source.empty() && LoadClips(_source).Find(name); }
    float ClipLength(std::string_view name) const { return nursery::ClipLength(_source, name); }
    /// "rigs/fly" or "clips/door"; empty while there is none.
    const std::string& ClipSource() const { return _source; }

protected:
    ~ClipTracks() = default;

    /// Clears all tracks.
    void UseClips(std::string source, Pose setup);
    void AdvanceClips();
    ClipPlayer& player() { return _player; }
    const ClipPlayer& player() const { return _player; }

private:
    float ClipSpeed() const override { return timeScale; }
    void ClipStarted(const TrackEntry& entry) override;
    void ClipCompleted(const TrackEntry& entry) override;
    void ClipEventReached(const TrackEntry& entry, const std::string& name) override;

    std::string _source;
    ClipPlayer _player{*this};
};

}  // namespace nursery
