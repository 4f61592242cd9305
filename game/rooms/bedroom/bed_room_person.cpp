/*
 * Chooses what the baby in the cradle plays, from its activity and the time of day, and queues the
 * clips through `AddAnim`. The clips in turn send named events, which play sounds or show and hide
 * the pacifier.
 */
#include "game/rooms/bedroom/bed_room_person.h"

#include "engine/core/random.h"

namespace nursery::bedroom {
namespace {

// Each pass is two idle clips and one fidget of one or two clips, so 20 passes make 60 to 80
// clips.
constexpr int kIdlePasses = 20;
const std::vector<Clips> kFidgets{{"1_Hiccoughing", "1_Laugh"}, {"1_Scratch"}, {"1_Tongue"}, {"1_Laugh"}};

}  // namespace

Clips ClipsForActivity(float activity, Season dayTime) {
    // Has to come before the sleep test: at night an activity of 0 gives one round of dozing, and
    // by day five of "1_Sleep". At 5, the night gives two rounds, or six clips.
    if (dayTime == Season::Night && activity <= kDozyActivity) return Repeated(kDozing, activity <= 2 ? 1 : 2);
    if (activity <= 0 || activity > 100) return Repeated({"1_Sleep"}, 5);
    // The tests run from high to low and each relies on the ones above it. An activity of 80 fails
    // this one and gets three rounds of laughing and idling; 49 falls through to the next.
    if (activity > 80) return {"1_Scratch", "1_Tongue", "1_Idle", "1_Laugh"};
    if (activity > 49) return Repeated({"1_Laugh", "1_Idle"}, 3);
    if (activity > 20) return {"1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Sipping"};
    if (activity > 9.8f) return Repeated({"1_GoSleep", "1_IdleGoSleep"}, 3);
    // Left for days with an activity above 0 and up to 9.8. Nights this low have returned at the
    // top.
    return Repeated(kDozing, 2);
}

Clips DrawDayIdleClips() {
    Clips clips;
    for (int pass = 0; pass < kIdlePasses; ++pass) {
        clips.insert(clips.end(), 2, "1_Idle");
        std::ranges::copy(Random::Pick(kFidgets), std::back_inserter(clips));
    }
    return clips;
}

Clips Repeated(const Clips& clips, int times) {
    Clips all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), clips.begin(), clips.end());
    return all;
}

Routine BedRoomPerson::IdleSequnceCoroutine(float delay) {
    co_await Seconds(delay);
    Clips clips = DrawDayIdleClips();
    clips.emplace_back("1_Idle");  // It loops, for a child who takes longer than all of that.
    AddAnim(clips, true);
}

void BedRoomPerson::State_Event(const TrackEntry&, const std::string& name) {
    // An event that plays a sound ends here and never reaches the pacifier.
    if (PlayEventSound(name)) return;
    if (name == "TurnOnNipple") _nippleRenderer->object().SetActive(true);
    if (name == "TurnOffNipple") _nippleRenderer->object().SetActive(false);
}

void BedRoomPerson::ReactionOnBite() {
    AddAnim(Clips{"1_Wince", "2_Cry"}, true);
    biteMark->Show();
    IsBIttenByMosquito = true;
}

void BedRoomPerson::SetGameAnimationBasedOnActivity(float activity, Season dayTime, bool replace) {
    AddAnim(ClipsForActivity(activity, dayTime), replace);
}

}  // namespace nursery::bedroom
