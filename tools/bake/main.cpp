/*
 * Runs one step of the bake from the command line: Run picks the step from the arguments, and main
 * turns the outcome into an exit code and a message. The `one` step can also write a make rule
 * that lists the sources Bake returned.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "tools/bake/steps/steps.h"

namespace {

using namespace nursery;

constexpr const char* kUsage =
    "Usage: bake SOURCE_FOLDER BAKED_FOLDER STEP\n"
    "  one NAME [DEPFILE TARGET]  bake a scene, sheet, rig, clips file or data file, such as sheets/bibs\n"
    "  resources [FONT...]        copy the resources, and these fonts\n"
    "  link                       check the references between everything baked\n";

std::string EscapedForMake(const std::filesystem::path& file) {
    std::string escaped;
    for (const char c : file.string()) {
        if (c == ' ' || c == '#') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

// Writes one rule, `made: source source`, so that make bakes again when a source changes.
void WriteDepfile(const std::filesystem::path& depfile, const std::filesystem::path& made, const bake::Files& sources) {
    std::string rule = EscapedForMake(made) + ":";
    for (const auto& source : sources) rule += " " + EscapedForMake(source);
    baked::WritePlainFile(depfile, rule + "\n");
}

/// False if the arguments make no sense.
bool Run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 3) return false;
    const bake::Folders folders{arguments[0], {arguments[1]}};
    const std::string& step = arguments[2];
    const std::vector<std::string> rest(arguments.begin() + 3, arguments.end());
    // The depfile and its target come together or not at all.
    if (step == "one" && (rest.size() == 1 || rest.size() == 3)) {
        const bake::Files sources = bake::Bake(folders, rest[0]);
        if (rest.size() == 3) WriteDepfile(rest[1], rest[2], sources);
    } else if (step == "resources") {
        bake::CopyResources(folders, {rest.begin(), rest.end()});
    } else if (step == "link" && rest.empty()) {
        bake::Link(folders);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // The exit code is 0 for success, 2 for a wrong call and 1 for a step that failed.
        if (Run({argv + 1, argv + argc})) return 0;
        fmt::print(stderr, "{}", kUsage);
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
