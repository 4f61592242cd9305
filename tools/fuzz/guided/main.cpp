// The coverage-guided fuzzer: libFuzzer's engine feeds one target, and keeps in the corpus folder every input that
// reaches code that no other input has. A fault or a crash ends the run, with the input kept as crash-*.
//
//   fuzz-guided -target=NAME [LIBFUZZER OPTIONS] [CORPUS FOLDER]
//
// An empty or missing corpus folder is first given the target's sound examples, and its words become the dictionary.
// The readers log what they refuse: -close_fd_mask=2 keeps that out of libFuzzer's own report.

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/storage/files.h"
#include "tools/fuzz/fuzzer.h"

namespace nursery::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTargetOption = "-target=";
constexpr std::string_view kDictionaryOption = "-dict=";

struct Guided {
    const Target* target = nullptr;
    fs::path dictionary;
    /// What libFuzzer reads: what it was given, and the dictionary.
    std::vector<std::string> arguments;
    std::vector<char*> pointers;
};
Guided gGuided;

[[noreturn]] void Refuse(std::string_view why) {
    std::string names;
    for (const Target& target : Targets()) names += fmt::format(" {}", target.name);
    fmt::print(stderr, "fuzz-guided: {}\nusage: fuzz-guided -target=NAME [LIBFUZZER OPTIONS] [CORPUS]\ntargets:{}\n",
               why, names);
    std::exit(2);
}

/// One quoted word a line, with anything but plain printable characters escaped.
std::string Dictionary(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += '"';
        for (const char character : word) {
            const auto byte = static_cast<unsigned char>(character);
            const bool isPlain = byte >= ' ' && byte <= '~' && character != '"' && character != '\\';
            text += isPlain ? std::string(1, character) : fmt::format("\\x{:02X}", byte);
        }
        text += "\"\n";
    }
    return text;
}

void SeedCorpus(const fs::path& folder, const Target& target) {
    std::error_code missing;
    if (fs::exists(folder, missing) && !fs::is_empty(folder, missing)) return;
    fs::create_directories(folder);
    int number = 0;
    for (const std::string& example : target.examples()) {
        if (WriteFileSafely(folder / fmt::format("example-{}", ++number), example))
            Refuse(fmt::format("cannot write the examples into {}", folder.string()));
    }
}

void RemoveDictionary() {
    std::error_code ignored;
    fs::remove(gGuided.dictionary, ignored);
}

void AddDictionary(const Target& target) {
    gGuided.dictionary = fs::temp_directory_path() / fmt::format("fuzz-{}-{}.dict", target.name, ::getpid());
    if (WriteFileSafely(gGuided.dictionary, Dictionary(target.words))) Refuse("cannot write the dictionary");
    std::atexit(RemoveDictionary);
    gGuided.arguments.push_back(std::string(kDictionaryOption) + gGuided.dictionary.string());
}

}  // namespace
}  // namespace nursery::fuzz

using namespace nursery::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string_view> given(*argv, *argv + *argc);
    for (const std::string_view argument : given) {
        if (!argument.starts_with(kTargetOption)) continue;
        const std::string_view name = argument.substr(kTargetOption.size());
        gGuided.target = FindTarget(name);
        if (!gGuided.target) Refuse(fmt::format("no target \"{}\"", name));
    }
    if (!gGuided.target) Refuse("no target named");

    bool hasDictionary = false;
    // The target stays among them, for the processes that libFuzzer starts to merge or to fork: it only warns.
    for (std::size_t index = 0; index < given.size(); ++index) {
        const std::string_view argument = given[index];
        hasDictionary = hasDictionary || argument.starts_with(kDictionaryOption);
        if (index > 0 && !argument.starts_with('-')) SeedCorpus(argument, *gGuided.target);
        gGuided.arguments.emplace_back(argument);
    }
    if (!hasDictionary && !gGuided.target->words.empty()) AddDictionary(*gGuided.target);
    for (std::string& argument : gGuided.arguments) gGuided.pointers.push_back(argument.data());
    gGuided.pointers.push_back(nullptr);
    *argc = static_cast<int>(gGuided.arguments.size());
    *argv = gGuided.pointers.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (const std::optional<std::string> why = FaultIn(*gGuided.target, input)) {
        fmt::print(stderr, "{} fault: {}\n", gGuided.target->name, *why);
        std::abort();  // So that libFuzzer keeps the input, as it does a crash's.
    }
    return 0;
}
