/*
 * Reads the command line into StripOptions, then either prints the rig's clips with their lengths
 * or has DrawStrips make the picture and saves it as a PNG. Exceptions and logged errors both end
 * in a failing exit code.
 */
#include <CLI/CLI.hpp>

#include "engine/animation/clip_library.h"
#include "engine/core/log.h"
#include "tools/strip/studio.h"

namespace {

using namespace nursery;

void DescribeOptions(CLI::App& app, StripOptions& options) {
    app.add_option("rig", options.rig, "Such as baby or rigs/baby")->required();
    app.add_option("clips", options.clips, "Names or patterns such as '3_*'; without any, the setup pose");
    app.add_option("-s,--skin", options.skins, "Names or patterns, with commas; '*' for all")->delimiter(',');
    app.add_option("-n,--frames", options.frames, "Frames in a strip")->check(CLI::Range(1, 240));
    app.add_option("-c,--columns", options.columns, "Frames in a row")->check(CLI::Range(1, 40));
    app.add_option("-w,--width", options.cellWidth, "Pixels across a frame")->check(CLI::Range(40, 1200));
    app.add_option("--view", options.view, "The part to show, in the SVG's pixels: --view=LEFT,TOP,RIGHT,BOTTOM")
        ->delimiter(',')
        ->expected(4);
}

}  // namespace

int main(int argc, char** argv) try {
    StripOptions options;
    std::string output = "strip.png";
    bool isListing = false;
    CLI::App app{"Draws a rig's clips as strips of frames, labelled with their times and events.", "strip"};
    // Options take these defaults when they are added, so this must come before DescribeOptions.
    // The help text then shows values such as 8 frames.
    app.option_defaults()->always_capture_default();
    DescribeOptions(app, options);
    app.add_option("-o,--out", output, "The PNG to write");
    app.add_flag("--list", isListing, "Print the rig's clips and their lengths instead");
    CLI11_PARSE(app, argc, argv);

    // Both spellings work: "baby" becomes "rigs/baby", and "rigs/baby" stays as it is.
    if (!options.rig.starts_with("rigs/")) options.rig.insert(0, "rigs/");
    if (isListing) {
        for (const baked::Clip& clip : LoadClips(options.rig).clips) fmt::print("{} {:.2f}\n", clip.name, clip.length);
    } else {
        SavePng(DrawStrips(options), output);
    }
    // An error that was logged but not thrown still fails the run, even though the PNG may have
    // been written.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "strip: {}\n", error.what());
    return EXIT_FAILURE;
}
