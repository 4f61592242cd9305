/*
 * Plans the picture before anything is drawn. PlanShots expands the patterns into clip and skin
 * names, StripOf samples each pairing at even times, and AppendStrip gives the frames their cells.
 * Later Shot::Stage puts the skeleton into the pose of one such frame.
 */
#include "tools/strip/shots.h"

#include <fmt/core.h>
#include <fnmatch.h>

#include <stdexcept>

namespace nursery {
namespace {

using Names = std::vector<std::string>;

// Matches come in the order of the patterns, and within one pattern in the order of `names`. A
// name that fits two patterns is listed twice.
Names Matching(const Names& patterns, const Names& names, std::string_view kind) {
    Names matches;
    for (const std::string& pattern : patterns) {
        const std::size_t before = matches.size();
        std::ranges::copy_if(names, std::back_inserter(matches),
                             [&](const std::string& name) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; });
        if (matches.size() == before) throw std::runtime_error(fmt::format("no {} matches '{}'", kind, pattern));
    }
    return matches;
}

/// From the first frame to the last; a single frame is taken in the middle.
std::vector<Shot> StripOf(const baked::Clip& clip, const std::string& skin, const std::string& title, int frames) {
    // This also keeps the division by `frames - 1` below from meeting a zero.
    if (clip.length == 0 || frames == 1) return {{skin, clip.name, clip.length / 2, "<b>" + title + "</b>"}};
    std::vector<Shot> strip;
    auto event = clip.events.begin();
    for (int i = 0; i < frames; ++i) {
        // Both ends are included: 5 frames of a 2 second clip fall at 0, 0.5, 1, 1.5 and 2.
        const float time = clip.length * (static_cast<float>(i) / static_cast<float>(frames - 1));
        std::string label = i == 0 ? "<b>" + title + "</b>" : fmt::format("{:.2f}", time);
        // The iterator moves on through the whole strip, so an event is named once, on the first
        // frame at or after its time: with frames at 0.5 and 1, one at 0.6 goes to the latter.
        // This relies on events sorted by time. The first frame carries the title, so events at 0
        // go to the second.
        for (; i > 0 && event != clip.events.end() && event->time <= time; ++event) label += " " + event->name;
        strip.push_back({skin, clip.name, time, label});
    }
    return strip;
}

/// A strip begins a new row unless it fits into what is left of this one.
void AppendStrip(std::vector<Shot>& shots, const std::vector<Shot>& strip, int columns) {
    IVec2 cell = shots.empty() ? IVec2(0) : shots.back().cell + IVec2(1, 0);
    // With 8 columns, a strip of 5 after another 5 starts a new row, while a strip of 3 still
    // fits. One longer than a row is wrapped in the loop below.
    if (cell.x > 0 && cell.x + std::ssize(strip) > columns) cell = {0, cell.y + 1};
    for (const Shot& shot : strip) {
        if (cell.x == columns) cell = {0, cell.y + 1};
        shots.emplace_back(shot).cell = cell;
        ++cell.x;
    }
}

}  // namespace

void Shot::Stage(Skeleton& skeleton) const {
    skeleton.SetSkin(skin);
    if (!clip.empty()) skeleton.SetClip(clip);
    skeleton.SetClipTime(time);
    // The reset comes before the pose is applied; the other way round it would wipe out the pose.
    skeleton.SetToSetupPose();
    skeleton.ApplyPose();
}

std::vector<Shot> PlanShots(const Skeleton& skeleton, const StripOptions& options) {
    const baked::ClipSet& set = LoadClips(skeleton.RigName());
    Names clipNames;
    for (const baked::Clip& clip : set.clips) clipNames.push_back(clip.name);
    // One empty name, not an empty list, so that the loops below run for the setup pose.
    const Names clips = options.clips.empty() ? Names{""} : Matching(options.clips, clipNames, "clip");
    const Names skins =
        options.skins.empty() ? Names{skeleton.Skin()} : Matching(options.skins, skeleton.Skins(), "skin");

    std::vector<Shot> shots;
    const baked::Clip setupPose;
    for (const std::string& clip : clips) {
        for (const std::string& skin : skins) {
            const std::string title = skins.size() > 1 || clip.empty() ? fmt::format("{} {}", clip, skin) : clip;
            AppendStrip(shots, StripOf(clip.empty() ? setupPose : *set.Find(clip), skin, title, options.frames),
                        options.columns);
        }
    }
    return shots;
}

}  // namespace nursery
