/*
 * Treats C++ sources as plain text, without a parser, and works out which call or variable string
 * literals are given to. Blanking comes first: it turns comments and literals into spaces but
 * keeps offsets and newlines, so the position of a literal still fits the blanked code. The walks
 * backwards and the searches for calls and enumerators then run on that code alone. Nothing is
 * kept between calls, so each scan reads its files anew.
 */
#include "tests/content/names/code_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace nursery {

namespace fs = std::filesystem;

namespace scan {

/// How far back an asker is looked for; a statement that holds a name is never longer.
constexpr size_t kLongestLook = 400;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The colon counts, so `AudioController::PlayMusic` stays one word. The cast is needed because
// `std::isalnum` is undefined for negative values, which a plain `char` can hold.
bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':';
}

namespace {

// Goes from the opening quote at `at` to the closing one and returns its index, or the text's size
// if none follows. A backslash is dropped and the character after it kept as it stands, so an
// escaped quote does not end the literal and `\n` yields the letter n.
size_t SkipQuoted(const std::string& text, size_t at, char quote, std::string* value) {
    for (++at; at < text.size() && text[at] != quote; ++at) {
        if (text[at] == '\\' && at + 1 < text.size()) ++at;
        if (value) value->push_back(text[at]);
    }
    return at;
}

}  // namespace

Blanked Blank(const std::string& text) {
    Blanked out{text, {}};
    for (size_t at = 0; at < text.size(); ++at) {
        const size_t start = at;
        if (text.compare(at, 2, "//") == 0) {
            at = std::min(text.find('\n', at), text.size());
        } else if (text.compare(at, 2, "/*") == 0) {
            at = std::min(text.find("*/", at), text.size() - 2) + 1;
        } else if (text.compare(at, 3, "R\"(") == 0) {
            // Caught at its `R`, before the quote is reached, since a backslash does not escape
            // anything inside. It is blanked but not added to the literals.
            at = std::min(text.find(")\"", at), text.size() - 2) + 1;
        } else if (text[at] == '"') {
            std::string value;
            at = SkipQuoted(text, at, '"', &value);
            out.literals.push_back({start, at, std::move(value)});
        } else if (text[at] == '\'' && !(at > 0 && std::isxdigit(static_cast<unsigned char>(text[at - 1])))) {
            // An apostrophe after a hexadecimal digit does not get here: in `1'000` it separates
            // digits, and taking it for a quote would blank the code behind it.
            at = SkipQuoted(text, at, '\'', nullptr);
        } else {
            continue;
        }
        // Newlines stay for the line count in `ScanFile`. The check against the size is needed
        // because `at` equals it when a line comment ends the text without a newline.
        for (size_t i = start; i <= at && i < text.size(); ++i) {
            if (out.code[i] != '\n') out.code[i] = ' ';
        }
    }
    return out;
}

// From the bracket in `Load<Clip>(`, the `>` raises the depth, `Clip` is passed over, the `<`
// lowers it and `Load` is returned. The result is empty when something else, such as `=` or `)`,
// stands there.
std::string WordBefore(const std::string& code, size_t end) {
    int depth = 0;
    while (end > 0) {
        const char c = code[end - 1];
        if (c == '>' || c == ']') {
            ++depth;
        } else if ((c == '<' || c == '[') && depth > 0) {
            --depth;
        } else if (depth == 0 && !std::isspace(static_cast<unsigned char>(c))) {
            break;
        }
        --end;
    }
    size_t begin = end;
    while (begin > 0 && IsWordChar(code[begin - 1])) --begin;
    return code.substr(begin, end - begin);
}

namespace {

bool IsAssignment(const std::string& code, size_t at) {
    const char before = at > 0 ? code[at - 1] : ' ';
    const char after = at + 1 < code.size() ? code[at + 1] : ' ';
    return after != '=' && before != '=' && before != '!' && before != '<' && before != '>';
}

}  // namespace

/// Walks back from a literal to the open bracket or `=` that holds it, stepping over whole bracketed parts.
std::string AskerOf(const std::string& code, size_t at) {
    const size_t stop = at > kLongestLook ? at - kLongestLook : 0;
    int depth = 0;
    while (at-- > stop) {
        const char c = code[at];
        if (c == ')' || c == ']' || c == '}') {
            ++depth;
        } else if (c == '(' || c == '[' || c == '{') {
            if (depth > 0) {
                --depth;
                continue;
            }
            if (c == '[') return "";
            std::string word = WordBefore(code, at);
            // A brace with no name before it is stepped out of: in `Play({"a", "b"})` the walk
            // passes `{` and stops at `(` with `Play`; in `kNames[] = {"a"}` it goes on to `=` and
            // gives `kNames`.
            if (c == '(' || !word.empty()) return word;
        } else if (depth == 0 && (c == ';' || (c == '=' && IsAssignment(code, at)))) {
            return c == '=' ? WordBefore(code, at) : "";
        }
    }
    return "";
}

namespace {

bool IsAfterPlus(const std::string& code, size_t start) {
    const size_t before = code.find_last_not_of(" \n", start == 0 ? 0 : start - 1);
    return start > 0 && before != std::string::npos && code[before] == '+';
}

// `end` is the closing quote. A literal that follows directly is blanked, so in `"a" "b" + name`
// the first one counts as followed by the plus too.
bool IsFollowedByPlus(const std::string& code, size_t end) {
    const size_t next = code.find_first_not_of(" \n", end + 1);
    return next != std::string::npos && code[next] == '+';
}

bool IsConstantName(const std::string& word) {
    return word.size() > 1 && word[0] == 'k' && std::isupper(static_cast<unsigned char>(word[1]));
}

/// The first call after `from` whose arguments hold the constant, or "" for none.
std::string CallGiven(const std::string& code, const std::string& constant, size_t from) {
    for (size_t at = code.find(constant, from); at != std::string::npos; at = code.find(constant, at + 1)) {
        const size_t end = at + constant.size();
        if ((at > 0 && IsWordChar(code[at - 1])) || (end < code.size() && IsWordChar(code[end]))) continue;
        std::string call = AskerOf(code, at);
        if (!call.empty() && call != constant) return call;
    }
    return "";
}

void ScanFile(const fs::path& top, const fs::path& file, std::vector<Literal>& into) {
    const Blanked blanked = Blank(ReadText(file));
    const std::string name = file.lexically_relative(top).string();
    for (const auto& [start, end, value] : blanked.literals) {
        const auto line = std::count(blanked.code.begin(), blanked.code.begin() + start, '\n') + 1;
        const std::string asker = AskerOf(blanked.code, start);
        into.push_back({value, name + ":" + std::to_string(line), asker,
                        IsConstantName(asker) ? CallGiven(blanked.code, asker, end) : "",
                        IsFollowedByPlus(blanked.code, end) || value.ends_with('/') || value.ends_with('-'),
                        IsAfterPlus(blanked.code, start) || value.starts_with('_')});
    }
}

}  // namespace

// A folder that does not exist makes the iterator throw. The files come in no particular order.
std::vector<fs::path> SourceFiles(const fs::path& top, const std::vector<std::string>& folders) {
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(top / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() == ".cpp" || path.extension() == ".h") files.push_back(path);
        }
    }
    return files;
}

}  // namespace scan

using namespace scan;

std::vector<Literal> ScanLiterals(const fs::path& top, const std::vector<std::string>& folders) {
    std::vector<Literal> literals;
    for (const fs::path& file : SourceFiles(top, folders)) ScanFile(top, file, literals);
    return literals;
}

std::set<std::string> FilesThatCall(const fs::path& top, const std::vector<std::string>& folders,
                                    const std::string& function) {
    std::set<std::string> files;
    for (const fs::path& file : SourceFiles(top, folders)) {
        if (Blank(ReadText(file)).code.find(function + "(") != std::string::npos) {
            files.insert(file.lexically_relative(top).string());
        }
    }
    return files;
}

std::vector<std::string> ScanEnumerators(const fs::path& top, const std::vector<std::string>& folders) {
    std::vector<std::string> names;
    for (const fs::path& file : SourceFiles(top, folders)) {
        const std::string code = Blank(ReadText(file)).code;
        for (size_t at = code.find("enum "); at != std::string::npos; at = code.find("enum ", at + 1)) {
            // Whichever of these comes first decides: `;` ends a mere declaration, a round bracket
            // belongs to a parameter list or the like, and only `{` opens the enumerators.
            const size_t open = code.find_first_of("{;()", at);
            if (open == std::string::npos || code[open] != '{') continue;
            std::istringstream body(code.substr(open + 1, code.find('}', open) - open - 1));
            for (std::string enumerator; std::getline(body, enumerator, ',');) {
                const size_t first = enumerator.find_first_not_of(" \n");
                if (first == std::string::npos) continue;
                // The name ends at the first character that is no part of a word, so `Tiba = 3`
                // gives `Tiba`.
                size_t last = first;
                while (last < enumerator.size() && IsWordChar(enumerator[last])) ++last;
                names.push_back(enumerator.substr(first, last - first));
            }
        }
    }
    return names;
}

}  // namespace nursery
