#include "game/rooms/bedroom/older/mollo_controller_bedroom.h"

#include <algorithm>
#include <charconv>

#include "game/state/record/progress.h"
#include "game/state/utils/my_utils.h"

namespace nursery::bedroom {
namespace {

constexpr float kSkinAgainSeconds = 0.1f;
constexpr int kSadChecks = 10;
/// A state that is not yet asleep, and so does not loop.
constexpr int kAwake = -9;

const Clips kSadLoop{"1_IdleSad", "1_Check"};

/// The pacifier that a skin such as "Nipple3" names, from 0; -1 for any other name.
int PacifierOf(std::string_view skin) {
    if (!skin.starts_with(MolloControllerBedroom::kNippleSkin)) return -1;
    skin.remove_prefix(std::size(MolloControllerBedroom::kNippleSkin) - 1);
    int number = 0;
    const auto [end, error] = std::from_chars(skin.data(), skin.data() + skin.size(), number);
    return error == std::errc() && end == skin.data() + skin.size() ? number - 1 : -1;
}

}  // namespace

void MolloControllerBedroom::Wake() {
    instance = this;
    OlderBaby::Wake();
    Clips afterCradle = Repeated({"1_GoSleep", "1_IdleGoSleep", "1_Yawn"}, 3);
    afterCradle.emplace_back("1_GoSleep");
    itemsAnim = {
        {MolloStan::Sleep, 0, {"1_Sleep"}},
        {MolloStan::FallsAsleep, 1, kDozing},
        {MolloStan::SadNipple, kAwake, kSadLoop},
        {MolloStan::AfterMobil, kAwake, {"1_Laugh", "1_Idle"}},
        {MolloStan::AfterSharmanka, kAwake, {"1_Yawn", "1_GoSleep", "1_Wakeup", "1_Idle"}},
        {MolloStan::AfterBedkover, kAwake, {"1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Yawn"}},
        {MolloStan::AfterMobilDay, kAwake, {"1_IdleGoSleep", "1_IdleGoSleep", "1_IdleGoSleep", "1_Yawn"}},
        {MolloStan::AfterHradle, kAwake, std::move(afterCradle)},
        {MolloStan::AfterNippleDay, kAwake, {"1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Idle", "1_Sipping"}},
    };
}

void MolloControllerBedroom::OnEnable() {
    OlderBaby::OnEnable();
    animMollo->OnClipStarted += Bind(this, &MolloControllerBedroom::ClipBegan);
    animMollo->OnClipCompleted += Bind(this, &MolloControllerBedroom::ClipFinished);
}

void MolloControllerBedroom::OnDisable() {
    OlderBaby::OnDisable();
    if (!animMollo) return;
    animMollo->OnClipStarted -= Bind(this, &MolloControllerBedroom::ClipBegan);
    animMollo->OnClipCompleted -= Bind(this, &MolloControllerBedroom::ClipFinished);
}

void MolloControllerBedroom::NextTypeAnim(MolloStan stan) {
    // A saved state of no clips, as a damaged record may hold, would leave the baby with nothing to do.
    const auto entryOf = [this](MolloStan state) { return std::ranges::find(itemsAnim, state, &ItemAnim::molloStan); };
    const auto item = entryOf(stan);
    const ItemAnim& anim = item != itemsAnim.end() ? *item : *entryOf(MolloStan::Sleep);
    Progress::game().MolloStanBedRoom = curentMolloStan = anim.molloStan;
    // No state sucks a pacifier, and one that cuts a throw short would leave it in the mouth.
    nipple->object().SetActive(false);
    stateClips = &anim.animanions;
    stateClipsStarted = 0;
    animMollo->SetClips(anim.animanions, /*loopLast=*/false);
    nameLastAnim = anim.animanions.back();
}

void MolloControllerBedroom::ClipBegan(const TrackEntry& entry) {
    if (entry.track != 0 || !stateClips) return;
    // Any other clip means that the state's own clips were cut short for one of the view's.
    const bool isNextOfState = stateClipsStarted < stateClips->size() && entry.name == (*stateClips)[stateClipsStarted];
    if (isNextOfState) {
        ++stateClipsStarted;
    } else {
        stateClips = nullptr;
    }
}

void MolloControllerBedroom::ClipFinished(const TrackEntry& entry) {
    if (entry.name == "1_Yawn") return;  // A state that ends on a yawn holds it.
    // A state whose clips open with its last one, as after the cradle, plays them all before it starts over.
    const bool isInsideState = stateClips && stateClipsStarted < stateClips->size();
    if (entry.name == "1_Sad") {
        NextTypeAnim(MolloStan::SadNipple);
    } else if (entry.name == nameLastAnim && !isInsideState) {
        const MolloStan next = std::exchange(nextStan, MolloStan::None);
        NextTypeAnim(next == MolloStan::None ? curentMolloStan : next);
    }
}

void MolloControllerBedroom::SetStartDayAnim() {
    const Clips clips = DrawDayIdleClips();
    animMollo->SetClip("1_Idle");
    animMollo->QueueClips({clips.begin() + 1, clips.end()}, /*loopLast=*/false);
}

void MolloControllerBedroom::SetAnims(const Clips& clips, const std::string& skin) {
    animMollo->SetClip(clips.front());
    for (auto clip = clips.begin() + 1; clip != clips.end(); ++clip) animMollo->QueueClip(*clip, *clip == clips.back());
    if (skin.empty()) return;
    SetSkin(skin);
    MyUtils::StartTimer(kSkinAgainSeconds, Bind(this, [this, skin] { SetSkin(skin); }));
}

void MolloControllerBedroom::SetAnims(const std::string& clip, bool /*loop*/) {
    Clips clips{clip};
    for (const Clips& check : std::vector(kSadChecks, kSadLoop)) clips.insert(clips.end(), check.begin(), check.end());
    clips.push_back(kSadLoop.front());
    OlderBaby::AddAnim(clips);
}

void MolloControllerBedroom::SetAnimAfterNiple() {
    Clips clips{"1_NipleThrowSlow"};
    for (int pass = 0; pass < 2; ++pass) clips.insert(clips.end(), {"1_Like", "1_MusicListen", "1_Sipping", "1_Idle"});
    clips.emplace_back("1_Idle");
    OlderBaby::AddAnim(clips);
}

void MolloControllerBedroom::SetYawn() {
    OlderBaby::AddAnim({"1_Yawn", "1_GoSleep", "1_IdleGoSleep", "1_GoSleep", "1_IdleGoSleep"});
}

void MolloControllerBedroom::SetAnimAfterMobilDay() {
    Clips clips{"1_IdleGoSleep"};
    for (int pass = 0; pass < 2; ++pass) clips.insert(clips.end(), {"1_IdleGoSleep", "1_IdleGoSleep", "1_Yawn"});
    clips.emplace_back("1_IdleGoSleep");
    OlderBaby::AddAnim(clips);
}

void MolloControllerBedroom::SetAnimAfterSharmankaDay() {
    Clips clips{"1_Laugh"};
    for (int pass = 0; pass < 2; ++pass) clips.insert(clips.end(), {"1_Idle", "1_Laugh"});
    clips.emplace_back("1_Idle");
    OlderBaby::AddAnim(clips);
}

void MolloControllerBedroom::SetPoo() {
    // The cry at once takes the place of the soiling, which has no picture of its own.
    animMollo->SetClip("1_Poo", true);
    animMollo->SetClip("2_Cry", true);
}

void MolloControllerBedroom::SetSkin(std::string_view nameSkin) {
    const int pacifier = PacifierOf(nameSkin);
    if (pacifier < 0) {
        OlderBaby::SetSkin(nameSkin);
    } else {
        Wear(*nipple, nippleSkins, pacifier);
    }
}

void MolloControllerBedroom::State_Event(const TrackEntry& entry, const std::string& name) {
    OlderBaby::State_Event(entry, name);
    if (name == "TurnOnNipple") nipple->object().SetActive(true);
    if (name == "TurnOffNipple") nipple->object().SetActive(false);
}

}  // namespace nursery::bedroom
