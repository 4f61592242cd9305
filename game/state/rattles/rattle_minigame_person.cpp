/*
 * Gives a baby a rattle that its animation clips show and hide. AddRattle builds the objects and
 * loads the skins, Start subscribes to the skeleton's clip events, and ClipEventReached switches
 * the rattle's object on or off.
 */
#include "game/state/rattles/rattle_minigame_person.h"

namespace nursery {
namespace {

/// The rattle's head while the seated baby holds it up.
constexpr Vec2 kHeldUp{2.1f, 2.4f};

}  // namespace

void RattleMinigamePerson::SetRattleSkin(int index) {
    if (index < 0 || index >= std::ssize(_rattleSkins)) return;
    const SpriteSkin& skin = _rattleSkins[index].InstrumentSkin();
    skin.PutOn(*_rattleRenderer);
    // PutOn leaves the scale alone; without this line the previous rattle's scale would remain.
    _rattleRenderer->transform().SetLocalScale(skin._localScale);
}

void RattleMinigamePerson::Start() {
    Get<Skeleton>().OnClipEvent += Bind(this, &RattleMinigamePerson::ClipEventReached);
}

void RattleMinigamePerson::ClipEventReached(const TrackEntry&, const std::string& name) {
    if (name == "BeanbagTurnOn") _rattleRenderer->object().SetActive(true);
    if (name == "BeanbagTurnOff") _rattleRenderer->object().SetActive(false);
}

RattleMinigamePerson& AddRattle(Skeleton& baby) {
    auto& person = baby.object().Add<RattleMinigamePerson>();
    person._rattlePosition = baby.object().AddChild("RattlePosition").transform();
    person._rattlePosition->SetLocalPosition(kHeldUp);
    person._rattleRenderer = baby.Bone("Rattle").AddChild("HeldRattle").Add<SpriteRenderer>();
    person._rattleRenderer->object().SetActive(false);
    person._rattleSkins = MinigameInstrumentSkin::FromSheet(GameProductType::Beanbag, kRattleSheet);
    // Needs both the renderer and the skin list, so it comes after them.
    person.SetRattleSkin(0);
    return person;
}

}  // namespace nursery
