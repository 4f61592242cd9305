#include "tools/fuzz/fuzzer.h"

#include <fcntl.h>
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

/// Longer than any reader takes on an input of the largest size, by far.
constexpr unsigned kHangSeconds = 20;

/// What a crash or a hang tells, and where it keeps the input. A signal handler may not format or allocate, so the
/// message is made before each input.
struct CrashNote {
    std::string message;
    const std::string* input = nullptr;
    int file = -1;
    std::string filePath;
};
CrashNote gCrash;

void TellCrash(int signal) {
    [[maybe_unused]] auto written = ::write(STDOUT_FILENO, gCrash.message.data(), gCrash.message.size());
    if (gCrash.file >= 0 && gCrash.input) {
        written = ::write(gCrash.file, gCrash.input->data(), gCrash.input->size());
        ::close(gCrash.file);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// A run stopped from outside found nothing: it leaves no empty crash file that would look like a find.
void StopQuietly(int signal) {
    if (gCrash.file >= 0) ::unlink(gCrash.filePath.c_str());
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
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL, SIGALRM}) sigaction(signal, &action, nullptr);
    action.sa_handler = StopQuietly;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

/// Opened beforehand, so that the crash handler can keep the input in it.
int OpenCrashFile(const Target& target, const fs::path& found) {
    if (found.empty()) return -1;
    fs::create_directories(found / target.name);
    const fs::path file = found / target.name / fmt::format("crash-{}", ::getpid());
    gCrash.filePath = file.string();
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void CloseCrashFile(const Target& target, const fs::path& found) {
    if (gCrash.file < 0) return;
    ::close(std::exchange(gCrash.file, -1));
    std::error_code ignored;
    fs::remove(found / target.name / fmt::format("crash-{}", ::getpid()), ignored);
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

bool IsOver(const Session& session, long run) {
    if (run >= session.runs) return true;
    return session.deadline && std::chrono::steady_clock::now() >= *session.deadline;
}

}  // namespace

std::optional<std::string> FaultIn(const Target& target, const std::string& input) {
    try {
        target.read(input);
        return std::nullopt;
    } catch (const Fault& fault) {
        return fault.what();
    } catch (const std::exception& error) {
        return fmt::format("it throws {}", error.what());
    }
}

int Fuzz(const Target& target, const Session& session) {
    CatchCrashes();
    gCrash.file = OpenCrashFile(target, session.found);
    const std::vector<std::string> examples = target.examples();
    std::vector<std::string> recent;
    Mutator mutator(session.seed, target.words);
    std::mt19937 chance(session.seed);
    int faults = 0;
    for (long run = 0; !IsOver(session, run); ++run) {
        const bool fromExample = recent.empty() || chance() % 2 == 0;
        const std::string& from = fromExample ? examples[chance() % examples.size()] : recent[chance() % recent.size()];
        const std::string input = mutator.Mutate(from, examples[chance() % examples.size()]);
        gCrash.message =
            fmt::format("{} crashed or hung; replay it with {}\n", target.name, Replaying(target, session, run));
        gCrash.input = &input;
        ::alarm(kHangSeconds);
        const std::optional<std::string> why = FaultIn(target, input);
        ::alarm(0);
        if (why) {
            ++faults;
            fmt::print("{} fault: {}; replay it with {}\n", target.name, *why, Replaying(target, session, run));
            std::fflush(stdout);  // A long run is watched as it goes.
            Keep(input, target, session.found);
        }
        if (recent.size() < kRecentInputs)
            recent.push_back(input);
        else
            recent[run % kRecentInputs] = input;
    }
    gCrash.input = nullptr;
    CloseCrashFile(target, session.found);
    return faults;
}

int Replay(const Target& target, const fs::path& folder) {
    CatchCrashes();
    int faults = 0;
    int inputs = 0;
    std::error_code missing;
    for (const auto& file : fs::directory_iterator(folder / target.name, missing)) {
        ++inputs;
        gCrash.message = fmt::format("{} crashed or hung on {}\n", target.name, file.path().string());
        ::alarm(kHangSeconds);
        const std::optional<std::string> why = FaultIn(target, ReadFile(file.path()).value_or(""));
        ::alarm(0);
        if (!why) continue;
        ++faults;
        fmt::print("{} fault on {}: {}\n", target.name, file.path().string(), *why);
    }
    fmt::print("{}: {} kept inputs\n", target.name, inputs);
    return faults;
}

}  // namespace nursery::fuzz
