/*
 * Runs a program as a child process and brings back its exit code, output and log. Its three
 * standard streams are temporary files and not pipes, so it can write any amount before anyone
 * reads, without blocking on a full pipe. `Start` spawns it and `Started::Wait` reaps it and
 * collects the files; the public functions are built on these two, and `KillDrive` also watches
 * the output while the program runs.
 */
#include "tests/harness/drive_process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>

namespace nursery {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File TemporaryFile(const std::string& content = "") {
    File file(std::tmpfile(), &std::fclose);
    std::fwrite(content.data(), 1, content.size(), file.get());
    // Flushes the buffer and goes back to the start. The child shares this position, and would
    // otherwise begin reading at the end and find no input.
    std::rewind(file.get());
    return file;
}

constexpr std::chrono::microseconds kPollInterval{500};

/// What the program has written so far. It shares the file's place with the program, so this reads without moving it.
std::string Peek(const File& file) {
    struct stat status {};
    fstat(fileno(file.get()), &status);
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    const ssize_t read = pread(fileno(file.get()), content.data(), content.size(), 0);
    // Keeps only what was really read; a failed read gives -1 and so an empty text.
    content.resize(static_cast<std::size_t>(std::max<ssize_t>(read, 0)));
    return content;
}

// Moves the shared position, so it is for a program that has ended; `Peek` is for one still
// writing.
std::string ReadAll(const File& file) {
    std::rewind(file.get());
    std::string content;
    for (int byte = std::fgetc(file.get()); byte != EOF; byte = std::fgetc(file.get()))
        content += static_cast<char>(byte);
    return content;
}

}  // namespace

std::vector<std::string> ProcessResult::Lines() const {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    // A newline at the end adds no empty line: "a\nb\n" gives two lines, and an empty output none.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

namespace {

/// A program started on its own streams: the input given, the output and the log to be read afterwards.
struct Started {
    pid_t id = 0;
    std::array<File, 3> streams;

    // To be called once, as it reaps the child. The files are read only after that, when they are
    // complete.
    ProcessResult Wait() const {
        int status = 0;
        waitpid(id, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(streams[1]), ReadAll(streams[2])};
    }
};

Started Start(const std::vector<std::string>& command, const std::string& input) {
    Started started{0, {TemporaryFile(input), TemporaryFile(), TemporaryFile()}};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Stream 0, 1 or 2 becomes the child's descriptor of the same number: input, output, log.
    for (int i = 0; i < std::ssize(started.streams); ++i)
        posix_spawn_file_actions_adddup2(&actions, fileno(started.streams[i].get()), i);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These point into the strings of `command`, which has to outlive the spawn and hold at least
    // the program's name. The null pointer after them ends the list.
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    // The error is the returned number. The actions are released before the throw, so neither way
    // out leaks them.
    const int failure = posix_spawnp(&started.id, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("Cannot start " + command[0]);
    return started;
}

std::vector<std::string> DriveCommand(std::vector<std::string> options) {
    options.insert(options.begin(), NURSERY_BUILD_DIR "/drive");
    return options;
}

}  // namespace

ProcessResult RunProgram(const std::vector<std::string>& command, const std::string& input) {
    return Start(command, input).Wait();
}

ProcessResult KillDrive(std::vector<std::string> options, const std::string& script, std::string_view awaited,
                        std::chrono::microseconds delay) {
    const Started started = Start(DriveCommand(std::move(options)), script);
    // Ends when the awaited text is there or the program is gone; an empty text skips the loop.
    while (!awaited.empty() && Peek(started.streams[1]).find(awaited) == std::string::npos) {
        siginfo_t ended{};
        // WNOWAIT leaves an ended child unreaped, so its id stays taken: the kill below cannot hit
        // another process, and `Wait` still gets the exit code. While it runs, `si_pid` keeps the
        // zero set above.
        waitid(P_PID, static_cast<id_t>(started.id), &ended, WEXITED | WNOHANG | WNOWAIT);
        if (ended.si_pid != 0) break;  // Without the answer; it is left for `Wait`.
        std::this_thread::sleep_for(kPollInterval);
    }
    std::this_thread::sleep_for(delay);
    kill(started.id, SIGKILL);
    return started.Wait();
}

ProcessResult RunDrive(std::vector<std::string> options, const std::string& script) {
    return RunProgram(DriveCommand(std::move(options)), script);
}

std::string PlaySavedGame(const std::string& data, bool isOlder, const std::string& script) {
    std::vector<std::string> options{"--data", data};
    if (isOlder) options.emplace_back("--older");
    const ProcessResult result = RunDrive(options, script);
    EXPECT_EQ(result.exitCode, 0) << result.log;
    const std::vector<std::string> lines = result.Lines();
    // Of the lines "a", "b" and "c" this picks "b"; with fewer than two there is no such answer.
    return lines.size() < 2 ? "" : lines[lines.size() - 2];  // The answer before that of "quit".
}

}  // namespace nursery
