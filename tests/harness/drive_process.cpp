#include "tests/harness/drive_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace nursery {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File TemporaryFile(const std::string& content = "") {
    File file(std::tmpfile(), &std::fclose);
    std::fwrite(content.data(), 1, content.size(), file.get());
    std::rewind(file.get());
    return file;
}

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
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

ProcessResult RunProgram(const std::vector<std::string>& command, const std::string& input) {
    const std::array streams{TemporaryFile(input), TemporaryFile(), TemporaryFile()};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int i = 0; i < std::ssize(streams); ++i)
        posix_spawn_file_actions_adddup2(&actions, fileno(streams[i].get()), i);

    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error("Cannot start " + command[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(streams[1]), ReadAll(streams[2])};
}

ProcessResult RunDrive(std::vector<std::string> options, const std::string& script) {
    options.insert(options.begin(), NURSERY_BUILD_DIR "/drive");
    return RunProgram(options, script);
}

std::string PlaySavedGame(const std::string& data, bool isOlder, const std::string& script) {
    std::vector<std::string> options{"--data", data};
    if (isOlder) options.emplace_back("--older");
    const ProcessResult result = RunDrive(options, script);
    EXPECT_EQ(result.exitCode, 0) << result.log;
    const std::vector<std::string> lines = result.Lines();
    return lines.size() < 2 ? "" : lines[lines.size() - 2];  // The answer before that of "quit".
}

}  // namespace nursery
