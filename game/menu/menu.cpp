#include "game/menu/menu.h"

#include <optional>

#include "engine/core/immortal.h"
#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/state/rattles/rattle_minigame_person.h"
#include "game/state/record/babyes.h"
#include "game/state/scene_kit/mollo_sound.h"

namespace nursery {
namespace {

/// The skins that the menu baby may wear.
constexpr const char* _skeletonAnimationsName[] = {"Tiba", "ancore", "cat", "dog", "jiraf"};
constexpr char kPlayClip[] = "0_Play";
constexpr char kRattleClip[] = "0_Beanbag";
constexpr float kGreetingDelay = 3;
constexpr float kPauseBeforeEachLine = 8;

/// One of the six babies' figures, or after them the figure that wears any skin, and the skin that it then wears.
struct MenuBaby {
    std::size_t figure = 0;
    std::string skin;
};

/// Drawn when the menu's pages are named, before its scene is built, and kept until its figure shows.
std::optional<MenuBaby>& NextMenuBaby() {
    auto& next = Immortal<std::optional<MenuBaby>>();
    if (!next) next = MenuBaby{Random::Index(kAllBabies.size() + 1), Random::Pick(_skeletonAnimationsName)};
    return next;
}

}  // namespace

std::string NextMenuBabySkin() {
    const MenuBaby& next = *NextMenuBaby();
    return next.figure < kAllBabies.size() ? EnumName(kAllBabies[next.figure]) : next.skin;
}

void Menu::Wake() {
    animMollo->SetSkin(NextMenuBaby()->skin);
    animMollo->SetToSetupPose();
    animMollo->Get<RattleMinigamePerson>().SetRattleSkin(0);
}

void Menu::Start() {
    AudioController::PlayMusic("Kid lounge 4");
    animMollo->OnClipCompleted += Bind(this, &Menu::ClipCompleted);
    animMollo->OnClipEvent += Bind(this, [](const TrackEntry&, const std::string& name) { PlaySoundEvent(name); });
    Invoke(&Menu::Greet, kGreetingDelay);
}

void Menu::Greet() {
    AudioController::PlaySound({"tg-1", "tg-2", "tg-3"}, StreamGroup::VOICE, kPauseBeforeEachLine);
}

void Menu::ClipCompleted(const TrackEntry& entry) {
    if (entry.track != 0) return;
    if (entry.name == kMenuIdleClip) {
        animMollo->SetClip(one ? kPlayClip : kRattleClip);
        one = !one;
    } else if (entry.name == kPlayClip || entry.name == kRattleClip) {
        animMollo->SetClip(kMenuIdleClip);
    }
}

void MMenuRandBabyes::Start() {
    const Ref<SceneObject> figure = objBabyes.at(std::min(NextMenuBaby()->figure, objBabyes.size() - 1));
    NextMenuBaby().reset();
    figure->SetActive(true);
    _menu->animMollo = figure->Get<Skeleton>();
}

}  // namespace nursery
