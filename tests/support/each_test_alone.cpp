#include "tests/support/each_test_alone.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace nursery {
namespace {

constexpr char kThisProgram[] = "/proc/self/exe";

/// The flags that this process carries out itself, and so does not pass on.
constexpr std::string_view kOwnFlags[] = {"--gtest_filter=", "--gtest_repeat=", "--gtest_shuffle",
                                          "--gtest_random_seed=", "--gtest_fail_fast"};

/// All that comes through a pipe until its last writer closes it.
std::string ReadAll(int readEnd) {
    std::string read;
    char buffer[4096];
    for (ssize_t count; (count = ::read(readEnd, buffer, sizeof buffer)) > 0;) {
        read.append(buffer, static_cast<std::size_t>(count));
    }
    return read;
}

/// Runs this program again with those arguments and waits for it. Gives its standard output when asked to keep it;
/// otherwise it shares this one's. The exit status is 0 only for a clean exit with 0.
int RunAgain(const std::vector<std::string>& arguments, std::string* output = nullptr) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipe_ends[2] = {-1, -1};
    if (output && pipe(pipe_ends) != 0) throw std::runtime_error("No pipe for the list of tests");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    }
    pid_t child = 0;
    const int failure = posix_spawn(&child, kThisProgram, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        close(pipe_ends[1]);
        *output += ReadAll(pipe_ends[0]);
        close(pipe_ends[0]);
    }
    if (failure != 0) throw std::runtime_error(fmt::format("Could not run the tests again: error {}", failure));
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

/// The arguments as given, less the flags that choose and order the tests, which this process carries out.
std::vector<std::string> PassedOn(const std::vector<std::string>& given) {
    std::vector<std::string> arguments;
    for (const std::string& argument : given) {
        const auto isOwn = [&argument](std::string_view flag) { return argument.starts_with(flag); };
        if (arguments.empty() || std::ranges::none_of(kOwnFlags, isOwn)) arguments.push_back(argument);
    }
    return arguments;
}

/// The full names of the tests that the flags choose, as Google Test lists them: a suite's name alone on its line, and
/// each of its tests indented below it, either perhaps followed by a comment on its parameters.
std::vector<std::string> ChosenTests(const std::vector<std::string>& given) {
    std::vector<std::string> arguments = given;
    arguments.emplace_back("--gtest_list_tests");
    std::string listing;
    if (RunAgain(arguments, &listing) != 0) throw std::runtime_error("The tests could not be listed");
    std::vector<std::string> names;
    std::istringstream lines(listing);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        const bool isTest = line.starts_with("  ");
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name.empty()) continue;
        if (isTest)
            names.push_back(suite + name);
        else
            suite = name;
    }
    return names;
}

/// The order of one round: as listed, or shuffled by Google Test's seed, a new one each round.
void Order(std::vector<std::string>& names, int round) {
    if (!GTEST_FLAG_GET(shuffle)) return;
    const int seed = GTEST_FLAG_GET(random_seed);
    std::mt19937 generator(seed == 0 ? std::random_device()() : static_cast<unsigned>(seed + round));
    std::ranges::shuffle(names, generator);
}

}  // namespace

std::optional<int> RunEachTestAlone(const std::vector<std::string>& given) {
    if (std::getenv(kEachTestAloneVariable) || GTEST_FLAG_GET(list_tests)) return std::nullopt;
    setenv(kEachTestAloneVariable, "1", 1);
    std::vector<std::string> names = ChosenTests(given);
    if (names.size() <= 1) return std::nullopt;

    const std::vector<std::string> passedOn = PassedOn(given);
    const int rounds = std::max(1, GTEST_FLAG_GET(repeat));
    std::vector<std::string> failed;
    int run = 0;
    for (int round = 0; round < rounds && (failed.empty() || !GTEST_FLAG_GET(fail_fast)); ++round) {
        Order(names, round);
        for (const std::string& name : names) {
            std::vector<std::string> arguments = passedOn;
            arguments.push_back("--gtest_filter=" + name);
            ++run;
            if (RunAgain(arguments) != 0) failed.push_back(name);
            if (!failed.empty() && GTEST_FLAG_GET(fail_fast)) break;
        }
    }
    fmt::print("[==========] {} runs of {} tests, each in a process of its own: {} failed.\n", run, names.size(),
               failed.size());
    for (const std::string& name : failed) fmt::print("[  FAILED  ] {}\n", name);
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace nursery
