#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace nursery {

/// The pieces of the scan that the other scans of the code build on.
namespace scan {

std::string ReadText(const std::filesystem::path& file);
/// The C++ sources below the folders.
std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& top,
                                               const std::vector<std::string>& folders);
bool IsWordChar(char c);

/// The text with comments and literals blanked, so that the walk back sees only code; the literals on the side.
struct Blanked {
    std::string code;
    struct Quoted {
        size_t start;
        size_t end;  ///< Its closing quote.
        std::string value;
    };
    std::vector<Quoted> literals;
};
Blanked Blank(const std::string& text);

/// The name that ends just before `end`, past spaces, template arguments and `[]`.
std::string WordBefore(const std::string& code, size_t end);
/// The function whose argument list, or the variable whose initialiser, holds what stands at `at`.
std::string AskerOf(const std::string& code, size_t at);

}  // namespace scan

/// A string literal of the game's code, and the call or variable that it is given to.
struct Literal {
    std::string value;
    std::string where;  ///< "game/menu/menu.cpp:26"
    std::string asker;  ///< "AudioController::PlayMusic", "kWipeSound", or "" for none that can be told
    /// For a literal that a named constant holds, the first call in its file that the constant is given to:
    /// "AudioController::PlaySound" for `kRubbing`, whose own name does not say what it holds.
    std::string passedTo;
    /// Something is added to it, `"sheets/gameroom/" + name`, or it ends where no name does, in `/` or `-`.
    bool isPrefix = false;
    /// It is added to something, `clip + "Game"`, or it starts where no name does, in `_`.
    bool isSuffix = false;
};

/// Every string literal in the C++ files below the folders, comments left out. The asker is the function whose
/// argument list, or the variable whose initialiser, holds the literal, looking through braced lists.
std::vector<Literal> ScanLiterals(const std::filesystem::path& top, const std::vector<std::string>& folders);

/// The files that call the function, as "game/menu/menu.cpp".
std::set<std::string> FilesThatCall(const std::filesystem::path& top, const std::vector<std::string>& folders,
                                    const std::string& function);

/// The enumerators of every `enum` there, which `EnumName` turns into the names of skins and goods.
std::vector<std::string> ScanEnumerators(const std::filesystem::path& top, const std::vector<std::string>& folders);

}  // namespace nursery
