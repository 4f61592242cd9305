/*
 * Turns one line of text into one call on the driver, the monkey or the probe, and the outcome
 * into one line of JSON. Answer starts with an object that says ok; Run splits the line, finds its
 * command in the table, checks the number of words and calls the entry's function, which adds
 * fields to that same object. Failures travel as exceptions, and Answer then replaces the whole
 * object, so a half-filled answer never gets out. The table's functions capture nothing: all that
 * they need comes in a Call, whose references hold only while that command runs.
 */
#include "tools/drive/commands.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/window_limits.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "tools/drive/game_probe.h"

namespace nursery {
namespace {

using Json = nlohmann::ordered_json;

// A day, 86400 seconds. Even at 1000 frames a second that is 86.4 million frames, which fits the
// int that Driver::FramesIn returns.
constexpr float kLongestWait = 24 * 3600;
constexpr float kFarthestPlace = 1e6f;
constexpr int kLastFinger = 99;

/// The words after a command's name.
class Arguments {
public:
    std::vector<std::string> words;

    // The type follows from the bounds, so 0 reads an int and 0.0f a float. The whole word must be
    // used up: "5px" fails, and so does "1.5" as an int, where reading stops at the point. A NaN
    // fails too, as it compares false with both bounds.
    template <class T>
    T Number(std::size_t index, T low, T high) const {
        const std::string& word = words.at(index);
        T value{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error == std::errc() && end == word.data() + word.size() && value >= low && value <= high) return value;
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", word, low, high));
    }

    float Seconds() const { return Number(0, 0.0f, kLongestWait); }
    Vec2 Place() const {
        return {Number(0, -kFarthestPlace, kFarthestPlace), Number(1, -kFarthestPlace, kFarthestPlace)};
    }
    IVec2 Size() const { return {Number(0, 1, kLargestWindowSide), Number(1, 1, kLargestWindowSide)}; }
    int Finger(std::size_t index) const { return index < words.size() ? Number(index, 0, kLastFinger) : 0; }
};

struct Call {
    Commands& session;
    Driver& driver;
    const Arguments& given;
    Json& answer;
};

struct Command {
    std::string_view name;
    /// One word for each argument; those in brackets may be left out.
    std::string_view usage;
    void (*run)(Call call);

    // For "X Y [FINGER]", two spaces make at most 3 words and one bracket makes at least 2. This
    // counts on exactly one space between the words of a usage. An empty usage needs its own case,
    // or it would count as one word.
    bool Accepts(std::ptrdiff_t count) const {
        const auto most = usage.empty() ? 0 : std::ranges::count(usage, ' ') + 1;
        return count <= most && count >= most - std::ranges::count(usage, '[');
    }
};

double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

void DescribeState(Call call) {
    Json& state = call.answer;
    state["time"] = Rounded(Time::UnscaledNow());
    state["scene"] = probe::SceneName();
    state["loading"] = probe::IsLoading();
    state["coins"] = probe::Coins();
    state["errors"] = Log::ErrorCount();
    state["sounds"] = Audio::PlayingNames();
    state["texts"] = probe::Texts();
    // Set to an array first, since with no hints the loop adds nothing and the field would be
    // null.
    state["hints"] = Json::array();
    for (const Vec2& tip : probe::Hints())
        state["hints"].push_back({{"x", std::lround(tip.x)}, {"y", std::lround(tip.y)}});
    state["targets"] = Json::array();
    for (const auto& target : probe::Targets()) {
        // The corners are rounded and the size is taken between them, so that x + w is the rounded
        // right edge. A box from 10.4 to 20.6 gives x 10 and w 11, although its width of 10.2
        // would round to 10.
        const IVec2 corner(glm::round(target.box.min));
        const IVec2 size = IVec2(glm::round(target.box.max)) - corner;
        state["targets"].push_back(
            {{"name", target.name}, {"x", corner.x}, {"y", corner.y}, {"w", size.x}, {"h", size.y}});
    }
}

Json ToJson(const Timings& timings) {
    return {{"median", Rounded(timings.median)}, {"p99", Rounded(timings.p99)}, {"max", Rounded(timings.max)}};
}

void Bench(Call call) {
    const BenchResult result = call.driver.Bench(call.given.Seconds());
    call.answer["update_ms"] = ToJson(result.updateMs);
    call.answer["frame_ms"] = ToJson(result.frameMs);
    call.answer["draw_calls"] = result.drawCalls;
    call.answer["screens_drawn"] = Rounded(result.screensDrawn);
    call.answer["texture_mib"] = result.textureMib;
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Call c) { c.driver.Wait(c.given.Seconds()); }},
    {"down", "X Y [FINGER]", [](Call c) { c.driver.Down(c.given.Place(), c.given.Finger(2)); }},
    {"move", "X Y [FINGER]", [](Call c) { c.driver.Move(c.given.Place(), c.given.Finger(2)); }},
    {"up", "[FINGER]", [](Call c) { c.driver.Up(c.given.Finger(0)); }},
    {"back", "", [](Call c) { c.driver.Back(); }},
    {"pause", "", [](Call c) { c.driver.Pause(); }},
    {"resume", "", [](Call c) { c.driver.Resume(); }},
    {"resize", "W H", [](Call c) { c.driver.Resize(c.given.Size()); }},
    {"enter", "BABY STEP", [](Call c) { probe::Enter(c.given.words[0], c.given.Number(1, 0, 6)); }},
    {"open", "SCENE", [](Call c) { probe::Open(c.given.words[0]); }},
    {"state", "", DescribeState},
    {"shot", "FILE.png", [](Call c) { c.driver.Shot(c.given.words[0]); }},
    {"monkey", "SECONDS", [](Call c) { c.session.monkey.Play(c.given.Seconds()); }},
    {"bench", "SECONDS", Bench},
    {"quit", "", [](Call c) { c.session.hasQuit = true; }},
};

void Run(Commands& session, const std::string& line, Json& answer) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    // Takes the words that are left after the name, split at any run of white space, so an
    // argument such as a file name cannot contain a space. An empty line leaves the name empty and
    // ends as an unknown command.
    const Arguments given{{std::istream_iterator<std::string>(words), {}}};
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
    // Must come before the call: the functions in the table read words[0] without a check of their
    // own.
    if (!command->Accepts(std::ssize(given.words))) {
        throw std::invalid_argument(fmt::format("usage: {} {}", command->name, command->usage));
    }
    command->run({session, session.driver, given, answer});
}

}  // namespace

std::string Commands::Answer(const std::string& line) {
    Json answer{{"ok", true}};
    try {
        Run(*this, line, answer);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Stays on one line because of the indent of -1. Texts from the game or the input may hold
    // broken UTF-8, on which dump would throw by default, here outside the try; with replace, such
    // bytes become replacement characters.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nursery
