/*
 * Feeds four small C++ texts to ClipEventAnswers in a single call and checks the returned set from
 * both sides: names that must be in it and names that must not. The texts depend on one another,
 * since a handler in one uses a field or function that another defines, so a name may be found
 * only by following it across texts.
 */
#include "tests/content/names/event_answers.h"

#include <gmock/gmock.h>

namespace nursery {
namespace {

using testing::Contains;
using testing::Not;

// Each way the game answers a clip's event, beside each way a name can be spelt without answering one.
const std::vector<std::string> kSources = {
    R"(void JarAnimator::Wake() { GetAnimator().OnEvent("OnPoured", Bind(this, &JarAnimator::OnPoured)); })",
    R"(
constexpr std::string_view kDummyOn = "NipleOn";
constexpr std::string_view kDropped = "Dropped";  // No handler compares with it.
void Baby::State_Event(const TrackEntry& entry, const std::string& name) {
    Base::State_Event(entry, name);
    if (name == "TurnOnNipple") Show(true);
    if (name == kDummyOn) Show(false);
    if (_isSmashed || name != Habits().biteEvent) return;
    const int mark = stop_marks::StopMarkOf(name);
    FlyOut();
}
void Base::State_Event(const TrackEntry&, const std::string& event) { PlaySound(event); }
void Baby::FlyOut() { SetClip("Fly"); }
)",
    R"(
Habits Sit() { return {.biteEvent = "SitStopAnim", .clip = "Sit"}; }
constexpr int StopMarkOf(std::string_view event) {
    constexpr std::string_view kPrefix = "ShakeStopAnim";
    return event.starts_with(kPrefix) ? event.back() - '0' : 0;
}
void PlaySound(const std::string& name) { if (name.find("sound") != std::string::npos) Play(name); }
)",
    R"(
// Answers "Commented" when the lid closes.
void Lid::OnClipDone(const TrackEntry& entry) { if (entry.name == "Finished") Close(); }
void Lid::Close() { Log("Closed"); Play("Unrelated"); }
)",
};

TEST(ClipEventAnswers, AreTheNamesThatARegistrationOrAHandlerHolds) {
    const std::set<std::string> answers = ClipEventAnswers(kSources);
    // "SitStopAnim" is reached through the field `biteEvent`, "ShakeStopAnim" through
    // `StopMarkOf`, and "sound" through `PlaySound`, which gets the name from the base handler.
    for (const char* answered : {"OnPoured", "TurnOnNipple", "NipleOn", "SitStopAnim", "ShakeStopAnim", "sound"}) {
        EXPECT_THAT(answers, Contains(answered));
    }
    // "Fly" stands in a function that a handler calls without passing the name, and "Finished" in
    // one that takes no event name.
    for (const char* spelt : {"Dropped", "Fly", "Sit", "Commented", "Finished", "Closed", "Unrelated"}) {
        EXPECT_THAT(answers, Not(Contains(spelt))) << "spelt, but no handler looks for it";
    }
}

}  // namespace
}  // namespace nursery
