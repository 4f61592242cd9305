#pragma once

#include <filesystem>
#include <string>

#include "engine/content/baked/files.h"
#include "engine/storage/temporary_folder.h"

namespace nursery {

/// A temporary content folder, baked by the real `bake` program.
class Bakery {
public:
    /// Adds a source file, such as "data/goods.yaml".
    void Write(const std::string& file, const std::string& text) const;

    /// Adds an SVG with this inside its root.
    void WriteSvg(const std::string& file, const std::string& body, const std::string& rootAttributes = "") const;

    /// Runs every step as the build does. Gives what the first failing one said, or nothing if all went well.
    std::string Bake() const;

    /// Bakes, failing the test on a complaint, and makes the result the content of the game.
    void BakeAndUse() const;

    /// Runs one step, such as "link", and answers like `Bake`.
    std::string Run(const std::string& step) const;

    std::filesystem::path Source() const { return _root.Path() / "source"; }
    baked::Folder Baked() const { return {_root.Path() / "baked"}; }

private:
    TemporaryFolder _root;
};

}  // namespace nursery
