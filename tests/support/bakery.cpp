/*
 * Builds content from sources that a test writes into a temporary folder, by running the bake
 * program as a child process for one step after another. The first step that fails ends the bake,
 * and what it wrote to its error output becomes the complaint.
 */
#include "tests/support/bakery.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/content/content_folder.h"

namespace nursery {

namespace fs = std::filesystem;

void Bakery::Write(const std::string& file, const std::string& text) const {
    baked::WritePlainFile(Source() / file, text);
}

void Bakery::WriteSvg(const std::string& file, const std::string& body, const std::string& rootAttributes) const {
    Write(file, fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}\n</svg>", rootAttributes, body));
}

std::string Bakery::Bake() const {
    for (const fs::path& file : baked::FilesBelow(Source())) {
        // A rig is baked once, by its folder: "rigs/cat/rig.svg" gives the name "rigs/cat", and
        // other files beneath "rigs" are skipped.
        const fs::path kind = *file.begin();
        if (kind == "parts" || kind == "resources" || (kind == "rigs" && file.filename() != "rig.svg")) continue;
        const std::string name = kind == "rigs" ? file.parent_path().string() : baked::NameOfFile(file);
        if (std::string complaint = Run("one " + name); !complaint.empty()) return complaint;
    }
    const std::string complaint = Run("resources");
    return complaint.empty() ? Run("link") : complaint;
}

void Bakery::BakeAndUse() const {
    ASSERT_EQ(Bake(), "");
    ContentFolder::Use(Baked().root);
}

std::string Bakery::Run(const std::string& step) const {
    // The program is looked for beside the running test's own executable, so the working directory
    // doesn't matter.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "bake";
    const fs::path log = _root.Path() / "log";
    // The step stays unquoted so that the shell splits "one rigs/cat" into two arguments.
    const std::string command = fmt::format("'{}' '{}' '{}' {} 2>'{}'", program.string(), Source().string(),
                                            Baked().root.string(), step, log.string());
    return std::system(command.c_str()) == 0 ? "" : "failed: " + baked::ReadPlainFile(log);
}

}  // namespace nursery
