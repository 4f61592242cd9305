#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace nursery {

/// The names that the code answers when a clip raises them as events. A name counts where it is given to the
/// registration call, `animator.OnEvent("OnPoured", …)`, or where it stands in the code that handles a rig's clip
/// events: in a handler, whose parameters are a `TrackEntry` and the event's name; in a function to which a handler
/// passes that name, `StopMarkOf(name)`; or in a constant or field that a handler compares the name with,
/// `name == kDummyOn`. The sources are the texts of C++ files.
std::set<std::string> ClipEventAnswers(const std::vector<std::string>& sources);

/// The same for the C++ files below the folders.
std::set<std::string> ClipEventAnswers(const std::filesystem::path& top, const std::vector<std::string>& folders);

}  // namespace nursery
