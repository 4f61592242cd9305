#include "tests/content/names/event_answers.h"

#include <map>
#include <regex>

#include "tests/content/names/code_scan.h"

namespace nursery {
namespace {

using namespace scan;

constexpr size_t kNone = std::string::npos;

/// Words before a bracket that opens no function's parameters.
const std::set<std::string> kNotFunctions = {
    "if",      "for",     "while",         "switch",   "catch",    "return",   "sizeof",    "decltype",
    "alignof", "alignas", "static_assert", "noexcept", "requires", "co_await", "co_return", "throw"};
/// What may stand between a function's parameters and its body.
const std::set<std::string> kQualifiers = {"const", "override", "final", "noexcept", "mutable", "volatile"};
/// The parameter of a rig's clip event handler that the rig fills.
const std::regex kTrackEntry(R"(\bTrackEntry\s*&)");
/// A text parameter that has a name.
const std::regex kTextParameter(R"(std::string(_view)?\s*&?\s*([A-Za-z_]\w*)\s*$)");
/// The registration call, which answers the event named in its first argument.
constexpr const char* kRegistration = "OnEvent";

std::string LastPart(const std::string& name) {
    const size_t colon = name.rfind(':');
    return colon == kNone ? name : name.substr(colon + 1);
}

/// The bracket that closes the one at `open`, or `kNone`.
size_t Matching(const std::string& code, size_t open) {
    const char opening = code[open];
    const char closing = opening == '(' ? ')' : '}';
    int depth = 0;
    for (size_t at = open; at < code.size(); ++at) {
        if (code[at] == opening) ++depth;
        if (code[at] == closing && --depth == 0) return at;
    }
    return kNone;
}

/// The `{` of the body that follows the parameters closed at `close`, past qualifiers; `kNone` for a call.
size_t BodyAfter(const std::string& code, size_t close) {
    for (size_t at = close + 1;;) {
        at = code.find_first_not_of(" \n\t", at);
        if (at == kNone || code[at] == '{') return at;
        size_t end = at;
        while (end < code.size() && std::isalpha(static_cast<unsigned char>(code[end]))) ++end;
        if (end == at || !kQualifiers.contains(code.substr(at, end - at))) return kNone;
        at = end;
    }
}

/// The name of the last text parameter in the list, or "".
std::string TextParameter(const std::string& parameters) {
    std::string name;
    for (size_t begin = 0; begin <= parameters.size();) {
        const size_t end = std::min(parameters.find(',', begin), parameters.size());
        std::smatch match;
        const std::string parameter = parameters.substr(begin, end - begin);
        if (std::regex_search(parameter, match, kTextParameter)) name = match[2];
        begin = end + 1;
    }
    return name;
}

bool IsWholeWordAt(const std::string& code, size_t at, size_t length) {
    const bool startsWord = at == 0 || (!IsWordChar(code[at - 1]) && code[at - 1] != '.' && code[at - 1] != '>');
    return startsWord && (at + length == code.size() || !IsWordChar(code[at + length]));
}

bool HasWord(const std::string& code, const std::string& word) {
    for (size_t at = code.find(word); at != kNone; at = code.find(word, at + 1)) {
        if (IsWholeWordAt(code, at, word.size())) return true;
    }
    return false;
}

/// A function's or a lambda's body in one source, and its parameter that holds the event's name.
struct Body {
    size_t source;
    size_t open;
    size_t close;
    std::string name;
};

struct Functions {
    std::multimap<std::string, Body> byName;  ///< by the last part of their names
    std::vector<Body> handlers;
};

void AddFunctionsOf(const std::string& code, size_t source, Functions& into) {
    for (size_t at = code.find('('); at != kNone; at = code.find('(', at + 1)) {
        const std::string word = LastPart(WordBefore(code, at));
        const size_t close = kNotFunctions.contains(word) ? kNone : Matching(code, at);
        const size_t open = close == kNone ? kNone : BodyAfter(code, close);
        const size_t end = open == kNone ? kNone : Matching(code, open);
        if (end == kNone) continue;
        const std::string parameters = code.substr(at + 1, close - at - 1);
        const Body body{source, open, end, TextParameter(parameters)};
        if (!word.empty()) into.byName.emplace(word, body);
        if (!body.name.empty() && std::regex_search(parameters, kTrackEntry)) into.handlers.push_back(body);
    }
}

/// Where the operand that starts at `at` ends: at the end of the comparison, past whole brackets.
size_t OperandEnd(const std::string& code, size_t at) {
    int depth = 0;
    for (; at < code.size(); ++at) {
        const char c = code[at];
        if (c == '(') ++depth;
        if (c == ')' && depth-- == 0) break;
        if (depth == 0 && std::string_view(";,?{&|").find(c) != std::string_view::npos) break;
    }
    return at;
}

/// The words of the operand that starts at `at`: `InsectHabits().biteEvent` gives both.
std::vector<std::string> OperandWords(const std::string& code, size_t at) {
    std::vector<std::string> words;
    const size_t end = OperandEnd(code, at);
    for (size_t begin = at; begin < end; ++begin) {
        if (!IsWordChar(code[begin])) continue;
        size_t stop = begin;
        while (stop < end && IsWordChar(code[stop])) ++stop;
        words.push_back(LastPart(code.substr(begin, stop - begin)));
        begin = stop;
    }
    return words;
}

/// Walks the handlers, and the functions that they hand the event's name to.
class Walk {
public:
    Walk(const std::vector<Blanked>& sources, const Functions& functions) : _sources(sources), _functions(functions) {}

    void Visit(const Body& body) {
        if (!_seen.insert({body.source, body.open}).second) return;
        const Blanked& blanked = _sources[body.source];
        for (const auto& literal : blanked.literals) {
            if (literal.start > body.open && literal.end < body.close) answers.insert(literal.value);
        }
        const std::string code = blanked.code.substr(body.open, body.close - body.open + 1);
        FollowCalls(code, body.name);
        NoteComparedNames(code, body.name);
    }

    std::set<std::string> answers;
    /// The constants and fields that the event's name is compared with.
    std::set<std::string> compared;

private:
    void FollowCalls(const std::string& code, const std::string& name) {
        for (size_t at = code.find('('); at != kNone; at = code.find('(', at + 1)) {
            const size_t close = Matching(code, at);
            if (close == kNone || !HasWord(code.substr(at + 1, close - at - 1), name)) continue;
            const auto [first, last] = _functions.byName.equal_range(LastPart(WordBefore(code, at)));
            for (auto it = first; it != last; ++it) Visit(it->second);
        }
    }

    void NoteComparedNames(const std::string& code, const std::string& name) {
        for (size_t at = code.find_first_of("=!"); at != kNone; at = code.find_first_of("=!", at + 2)) {
            if (code.compare(at + 1, 1, "=") != 0) continue;
            const size_t before = code.find_last_not_of(" \n", at - 1);
            const size_t nameStart = before + 1 - std::min(before + 1, name.size());
            if (code.compare(nameStart, name.size(), name) != 0 || !IsWholeWordAt(code, nameStart, name.size()))
                continue;
            for (const std::string& word : OperandWords(code, at + 2)) compared.insert(word);
        }
    }

    const std::vector<Blanked>& _sources;
    const Functions& _functions;
    std::set<std::pair<size_t, size_t>> _seen;
};

}  // namespace

std::set<std::string> ClipEventAnswers(const std::vector<std::string>& sources) {
    std::vector<Blanked> blanked;
    Functions functions;
    for (const std::string& source : sources) {
        blanked.push_back(Blank(source));
        AddFunctionsOf(blanked.back().code, blanked.size() - 1, functions);
    }
    Walk walk(blanked, functions);
    for (const Body& handler : functions.handlers) walk.Visit(handler);
    for (const Blanked& source : blanked) {
        for (const auto& literal : source.literals) {
            const std::string asker = LastPart(AskerOf(source.code, literal.start));
            if (asker == kRegistration || walk.compared.contains(asker)) walk.answers.insert(literal.value);
        }
    }
    return walk.answers;
}

std::set<std::string> ClipEventAnswers(const std::filesystem::path& top, const std::vector<std::string>& folders) {
    std::vector<std::string> sources;
    for (const auto& file : SourceFiles(top, folders)) sources.push_back(ReadText(file));
    return ClipEventAnswers(sources);
}

}  // namespace nursery
