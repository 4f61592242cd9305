/*
 * Ties the shared options to variables that the caller owns, and turns the size text into two
 * checked numbers while CLI11 parses.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <sstream>

#include "app/window_limits.h"
#include "engine/loop/application.h"

namespace nursery {
namespace {

IVec2 ParseSize(const std::string& text) {
    IVec2 size{0};
    char cross = 0;
    std::istringstream words(text);
    // The end of the text must be reached: "1280x720" passes, but "1280x720p" leaves the p unread
    // and is refused.
    const bool isWellFormed = words >> size.x >> cross >> size.y && cross == 'x' && words.eof();
    if (!isWellFormed || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestWindowSide) {
        throw CLI::ValidationError("--size", fmt::format("\"{}\" is not a size like 1280x720", text));
    }
    return size;
}

}  // namespace

// The options keep references to `boot` and `windowSize`, so both must still exist when the
// command line is parsed, which happens after this returns.
void AddSharedOptions(CLI::App& commandLine, BootOptions& boot, IVec2& windowSize) {
    commandLine.set_version_flag("--version", fmt::format("Tiba's Nursery {}", Application::Version()));
    const auto setSize = [&windowSize](const std::string& text) { windowSize = ParseSize(text); };
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    commandLine.add_option("--data", boot.dataFolder, "The folder for saved progress")->type_name("DIR");
    commandLine.add_flag("--older", boot.isOlder, "Play the older generation of the hub and the rooms");
}

}  // namespace nursery
