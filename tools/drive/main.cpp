/*
 * Reads the options, then answers standard input line by line with one driver and one set of
 * commands for the whole run. A bad command costs only an error in its answer, while an exception
 * during start-up goes to standard error and ends the program with a failure code.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "tools/drive/commands.h"

namespace nursery {
namespace {

// The lower bound also keeps Driver::FrameSeconds from dividing by 0.
constexpr int kFewestFramesPerSecond = 10;
constexpr int kMostFramesPerSecond = 1000;

void Serve(const DriverOptions& options) {
    Driver driver(options);
    Commands commands(driver);
    // The flag is tested before the read, so that after "quit" the loop does not wait for another
    // line.
    for (std::string line; !commands.hasQuit && std::getline(std::cin, line);) {
        // endl flushes, so a script that waits for each answer before it sends the next command is
        // not left hanging.
        std::cout << commands.Answer(line) << std::endl;
    }
    driver.Quit();
}

}  // namespace
}  // namespace nursery

int main(int argc, char** argv) {
    nursery::DriverOptions options;
    CLI::App commandLine("Runs Tiba's Nursery under a script read from standard input; see docs/drive.md.", "drive");
    nursery::AddSharedOptions(commandLine, options.boot, options.size);
    commandLine.add_option("--seed", options.seed, "Seeds the game and the monkey");
    commandLine.add_option("--fps", options.framesPerSecond, "Frames in a second of game time")
        ->check(CLI::Range(nursery::kFewestFramesPerSecond, nursery::kMostFramesPerSecond));
    commandLine.add_option("--language", options.language, "The device's language")
        ->check(CLI::IsMember({"English", "Russian"}));
    commandLine.add_flag("--phone", options.isPhone, "Report a mobile platform, with scripted services");
    commandLine.add_flag("--timed", options.isTimed, "Boot and play as the window does, for timing; may not replay");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        nursery::Serve(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
