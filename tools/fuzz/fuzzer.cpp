#include "tools/fuzz/fuzzer.h"

#include <unistd.h>

#include <fmt/core.h>
#include <csignal>
#include <cstdio>

#include "engine/storage/files.h"
#include "tools/fuzz/mutator.h"

namespace nursery::fuzz {
namespace {

namespace fs = std::filesystem;

/// Mutating the last inputs as well as the examples lets damage pile up, as it does on a disk that keeps failing.
constexpr std::size_t kRecentInputs = 64;

/// What a crash tells; made before each input, as a signal handler may not format.
std::string gCrashMessage;

void TellCrash(int signal) {
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, gCrashMessage.data(), gCrashMessage.size());
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void CatchCrashes() {
    // Its own stack, so that a stack overflow is told too.
    static std::array<char, 1 << 16> stack;
    const stack_t alternate{.ss_sp = stack.data(), .ss_flags = 0, .ss_size = stack.size()};
    sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_handler = TellCrash;
    action.sa_flags = SA_ONSTACK;
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) sigaction(signal, &action, nullptr);
}

std::string Replaying(const Target& target, const Session& session, long run) {
    return fmt::format("fuzz --target {} --seed {} --runs {}", target.name, session.seed, run + 1);
}

/// Keeps the input for `Replay`, named by its content so that the same fault is kept once.
void Keep(const std::string& input, const Target& target, const fs::path& found) {
    if (found.empty()) return;
    const fs::path folder = found / target.name;
    fs::create_directories(folder);
    const std::string name = fmt::format("{:016x}", std::hash<std::string>()(input));
    if (WriteFileSafely(folder / name, input)) fmt::print("cannot keep the input in {}\n", folder.string());
}

/// Whether reading the input went as it should; otherwise it says why.
bool Reads(const Target& target, const std::string& input, std::string& why) {
    try {
        target.read(input);
        return true;
    } catch (const Fault& fault) {
        why = fault.what();
    } catch (const std::exception& error) {
        why = fmt::format("it throws {}", error.what());
    }
    return false;
}

bool IsOver(const Session& session, long run) {
    if (run >= session.runs) return true;
    return session.deadline && std::chrono::steady_clock::now() >= *session.deadline;
}

}  // namespace

int Fuzz(const Target& target, const Session& session) {
    CatchCrashes();
    const std::vector<std::string> examples = target.examples();
    std::vector<std::string> recent;
    Mutator mutator(session.seed, target.words);
    std::mt19937 chance(session.seed);
    int faults = 0;
    for (long run = 0; !IsOver(session, run); ++run) {
        const bool fromExample = recent.empty() || chance() % 2 == 0;
        const std::string& from = fromExample ? examples[chance() % examples.size()] : recent[chance() % recent.size()];
        const std::string input = mutator.Mutate(from, examples[chance() % examples.size()]);
        gCrashMessage = fmt::format("{} crashed; replay it with {}\n", target.name, Replaying(target, session, run));
        std::string why;
        if (!Reads(target, input, why)) {
            ++faults;
            fmt::print("{} fault: {}; replay it with {}\n", target.name, why, Replaying(target, session, run));
            Keep(input, target, session.found);
        }
        if (recent.size() < kRecentInputs)
            recent.push_back(input);
        else
            recent[run % kRecentInputs] = input;
    }
    return faults;
}

int Replay(const Target& target, const fs::path& folder) {
    CatchCrashes();
    int faults = 0;
    int inputs = 0;
    std::error_code missing;
    for (const auto& file : fs::directory_iterator(folder / target.name, missing)) {
        ++inputs;
        gCrashMessage = fmt::format("{} crashed on {}\n", target.name, file.path().string());
        std::string why;
        if (Reads(target, ReadFile(file.path()).value_or(""), why)) continue;
        ++faults;
        fmt::print("{} fault on {}: {}\n", target.name, file.path().string(), why);
    }
    fmt::print("{}: {} kept inputs\n", target.name, inputs);
    return faults;
}

}  // namespace nursery::fuzz
