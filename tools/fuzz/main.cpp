/*
 * Turns the command line into a `Choice`, then fuzzes or replays the chosen targets one after
 * another and adds up their faults. The exit code tells the outcomes apart: success without
 * faults, EXIT_FAILURE with some, and 2 when an exception such as an unknown target name stopped
 * the work.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "tools/fuzz/fuzzer.h"

namespace nursery::fuzz {
namespace {

struct Choice {
    std::vector<std::string> targets;
    Session session;
    // At zero or below, `session.runs` is the limit.
    double seconds = 0;
    std::filesystem::path replay;
};

const Target& Named(std::string_view name) {
    const Target* target = FindTarget(name);
    if (!target) throw std::invalid_argument(fmt::format("no target \"{}\"", name));
    return *target;
}

/// The seconds are shared out among the targets.
int Run(Choice choice) {
    // Filled in before the loop, because the number of names also divides the seconds.
    if (choice.targets.empty()) {
        for (const Target& target : Targets()) choice.targets.emplace_back(target.name);
    }
    int faults = 0;
    for (const std::string& name : choice.targets) {
        // Looked up when its turn comes, so a wrong name throws after the targets before it have
        // run.
        const Target& target = Named(name);
        if (!choice.replay.empty()) {
            faults += Replay(target, choice.replay);
            continue;
        }
        // Each target gets its own copy, with a deadline counted from its own start: 60 seconds
        // over three targets give 20 to each. The run limit is raised out of the way so that the
        // deadline ends the session.
        Session session = choice.session;
        if (choice.seconds > 0) {
            session.runs = std::numeric_limits<long>::max();
            session.deadline =
                std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(choice.seconds / static_cast<double>(choice.targets.size())));
        }
        faults += Fuzz(target, session);
    }
    fmt::print("{} faults\n", faults);
    return faults;
}

}  // namespace
}  // namespace nursery::fuzz

int main(int argc, char** argv) {
    nursery::fuzz::Choice choice;
    CLI::App commandLine("Feeds the game's readers of saved and downloaded files damaged copies of them.", "fuzz");
    commandLine.add_option(
        "--target", choice.targets,
        "preferences, game, tutorial, mollo, prices, needs, strings, store, bundles or entries; all when left out");
    commandLine.add_option("--seed", choice.session.seed, "Seeds the damage");
    commandLine.add_option("--runs", choice.session.runs, "Inputs for each target");
    commandLine.add_option("--seconds", choice.seconds, "Runs until then instead, shared among the targets");
    commandLine.add_option("--found", choice.session.found, "Keeps each input that found a fault in DIR/TARGET/");
    commandLine.add_option("--replay", choice.replay, "Reads every input kept in DIR/TARGET/ instead");
    // For --help or an option that does not parse, this macro returns from `main` itself, with
    // CLI11's own exit code.
    CLI11_PARSE(commandLine, argc, argv);
    try {
        return nursery::fuzz::Run(choice) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "fuzz: {}\n", error.what());
        return 2;
    }
}
