/*
 * Turns clip names into clips of the current source, hands them to the player, and passes the
 * player's notices on as events. UseClips has to come first, since names are looked up in the
 * source it sets. AdvanceClips moves the clocks only and does not evaluate the pose.
 */
#include "engine/animation/clip_tracks.h"

#include "engine/core/clock.h"
#include "engine/core/guard.h"

namespace nursery {

void ClipTracks::SetClip(std::string_view name, bool loop, int track) {
    if (const baked::Clip* clip = LoadClip(_source, name)) _player.Set(track, *clip, loop);
}

void ClipTracks::QueueClip(std::string_view name, bool loop, int track) {
    if (const baked::Clip* clip = LoadClip(_source, name)) _player.Queue(track, *clip, loop);
}

void ClipTracks::SetClips(const std::vector<std::string>& names, bool loopLast, int track) {
    if (names.empty()) return;
    const std::vector<std::string> rest(names.begin() + 1, names.end());
    // If the first name is unknown, the clip that was playing stays and the rest queue behind it.
    SetClip(names.front(), loopLast && rest.empty(), track);
    QueueClips(rest, loopLast, track);
}

void ClipTracks::QueueClips(const std::vector<std::string>& names, bool loopLast, int track) {
    // Compares addresses, not text: in "a", "b", "a" only the final one can loop.
    for (const std::string& name : names) QueueClip(name, loopLast && &name == &names.back(), track);
}

std::string_view ClipTracks::CurrentClip(int track) const {
    return _player.Current(track).value_or(TrackEntry{}).name;
}

void ClipTracks::UseClips(std::string source, Pose setup) {
    _source = std::move(source);
    _player.Reset(std::move(setup));
}

void ClipTracks::AdvanceClips() {
    _player.Advance(useUnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ClipTracks::ClipStarted(const TrackEntry& entry) {
    Guard(entry.name, [&] { OnClipStarted.Raise(entry); });
}

void ClipTracks::ClipCompleted(const TrackEntry& entry) {
    Guard(entry.name, [&] { OnClipCompleted.Raise(entry); });
}

void ClipTracks::ClipEventReached(const TrackEntry& entry, const std::string& name) {
    Guard(entry.name, [&] { OnClipEvent.Raise(entry, name); });
}

}  // namespace nursery
