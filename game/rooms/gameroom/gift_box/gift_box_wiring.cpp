/*
 * Builds the gift box toy out of the room's scene and hands its game what it needs: a figure, an
 * icon, the points that gifts pass and reach, and a template for each kind of gift. A template
 * joins an id and a type to a fill function, which builds the gift's piece of the sheet, adds the
 * component that varies and bursts it, and sets that component's fields. Balloon, bubble and
 * butterfly go through Prepare and pop with particles, while dragon and heart go through AddFigure
 * and burst with a clip of their rig.
 */
#include "game/rooms/gameroom/gift_box/gift_box_wiring.h"

#include "engine/content/content.h"
#include "game/rooms/gameroom/gift_box/box_gameroom.h"
#include "game/rooms/gameroom/gift_box/gifts.h"
#include "game/rooms/gameroom/toy_art.h"
#include "game/state/effects/effects.h"
#include "game/state/hints/hands.h"

namespace nursery::gameroom {
namespace {

// Ends in a slash because the names of pieces and sprites are appended to it as they are.
constexpr std::string_view kGiftSheet = "sheets/gameroom_gifts/";
/// Above the baby; the gifts fly above everything in the room.
constexpr int kBoxOrder = 20;
constexpr int kGiftOrder = 60;
/// A pop is over in about half a second.
constexpr float kPopLifetime = 0.4f;
constexpr float kPopShortestLifetime = 0.28f;
constexpr float kPopSlack = 0.1f;

// Works on its own copy of the settings and replaces just the sprites and the timing, so the rest
// of the given effect carries over. Particles live 0.28 to 0.4 seconds and the effect lasts 0.4 +
// 0.1 = 0.5, which leaves a particle born at the start time to fade before the end.
ParticleSettings Pop(ParticleSettings settings, std::initializer_list<std::string_view> sprites) {
    settings.sprites.clear();
    for (const std::string_view sprite : sprites)
        settings.sprites.push_back(Content::GetSprite("sheets/effects/" + std::string(sprite)));
    settings.lifetime = {kPopShortestLifetime, kPopLifetime};
    settings.duration = kPopLifetime + kPopSlack;
    return settings;
}

/// Builds the gift's piece of the sheet, inactive until it is launched, and the effect it pops with.
ParticleSystem& Prepare(SceneObject& gift, std::string_view kind, ParticleSettings pop) {
    gift.SetActive(false);
    Content::Build(gift, std::string(kGiftSheet) + std::string(kind));
    ParticleSystem& effect = effects::Add(gift, "Pop", std::move(pop));
    // The effect's object is switched on below and comes alive with the gift, so playing on
    // activation would burst the gift at its launch. It has to wait for the Play call in
    // SmashFlyable.
    effect.settings.playOnActivation = false;
    effect.object().SetActive(true);
    return effect;
}

void FillBalloon(SceneObject& object) {
    ParticleSystem& pop = Prepare(object, "Balloon", Pop(effects::Kick(), {"ConfettiStrip", "ConfettiDot", "Star"}));
    // The animator sits on the gift's own object because Baloon looks for it there. Each loop
    // named here is the idle of one skin below, so a renamed loop must be renamed in both lists.
    object.Add<Animator>(AnimatorController("clips/gift_balloon")
                             .Rest("Still")
                             .Loop("Sway")
                             .Loop("Bob")
                             .Loop("Wobble")
                             .Loop("Twirl")
                             .Loop("Drift"));
    auto& balloon = object.Add<Baloon>();
    balloon._smashParticle = pop;
    balloon._spriteRenderer = object["Body"].Get<SpriteRenderer>();
    // Sprite and idle are drawn together as one skin, so a red balloon sways and a blue one
    // wobbles, never the other way round.
    const std::pair<const char*, const char*> skins[] = {{"BalloonRed", "Sway"},
                                                         {"BalloonYellow", "Bob"},
                                                         {"BalloonBlue", "Wobble"},
                                                         {"BalloonGreen", "Twirl"},
                                                         {"BalloonLilac", "Drift"}};
    for (const auto& [sprite, idle] : skins) {
        balloon._skins.push_back({Content::GetSprite(std::string(kGiftSheet) + sprite), idle});
    }
}

// A bubble has no skins to choose from, and its pop keeps the settings of the effect as they come,
// without the timing that Pop sets.
void FillBubble(SceneObject& object) {
    ParticleSystem& pop = Prepare(object, "Bubble", effects::BubblePop());
    auto& bubble = object.Add<BubbleGameRoom>();
    bubble._smashParticle = pop;
    bubble._spriteRenderer = object["Film"].Get<SpriteRenderer>();
}

void FillButterfly(SceneObject& object) {
    ParticleSystem& pop = Prepare(object, "Butterfly", Pop(effects::Kick(), {"Twinkle", "Star", "StarPeach"}));
    // The animator and both wings belong to this child, not to the gift itself, so the picture can
    // be hidden apart from the pop.
    SceneObject& flier = object["Flier"];
    auto& butterfly = object.Add<FlyableButterfly>();
    butterfly._animator =
        flier.Add<Animator>(AnimatorController("clips/gift_butterfly").Rest("Idle").Loop("Butterfly_Fly"));
    butterfly._smashParticle = pop;
    butterfly._coloredParts = {flier["WingL"].Get<SpriteRenderer>(), flier["WingR"].Get<SpriteRenderer>()};
    butterfly._skins = {Color::Hex(0xff9fc0), Color::Hex(0xffd45c), Color::Hex(0x8fd3ff), Color::Hex(0xb9a8f5),
                        Color::Hex(0x8fdc7a)};
}

/// The rig goes on the gift's own object, under the collider of its piece.
Skeleton& AddFigure(SceneObject& gift, std::string_view kind, std::string rig) {
    gift.SetActive(false);
    Content::Build(gift, std::string(kGiftSheet) + std::string(kind));
    auto& figure = gift.Add<Skeleton>(std::move(rig));
    figure.sortingOrder = kGiftOrder;
    return figure;
}

// The figure that AddFigure returns is not passed on: FlyableDragon finds the skeleton on its own
// object when it is initialized.
void FillDragon(SceneObject& object) {
    AddFigure(object, "Dragon", "rigs/dragon");
    object.Add<FlyableDragon>();
}

void FillHeart(SceneObject& object) {
    AddFigure(object, "Heart", "rigs/heart");
    auto& heart = object.Add<FlyableHeart>();
    // FlyableHeart drives this by triggers: "HeartKiss_Fly" is both a trigger and a clip, while
    // "Smash" leads to "HeartKiss_Poof", the clip whose length the heart reports as its burst.
    heart._animator = object.Add<Animator>(AnimatorController()
                                               .Rest("Idle")
                                               .Loop("HeartKiss_Fly")
                                               .Once("HeartKiss_Poof")
                                               .OnTrigger("HeartKiss_Fly")
                                               .OnTrigger("Smash", "HeartKiss_Poof"));
}

}  // namespace

BaseMiniGame& WireGiftBox(const ToyKit& kit) {
    // The group holds the box, which shows only in its turn, and the points that the gifts fly to.
    SceneObject& group = BuildToy(kit.room.scene["GiftBox"], "GiftBox");
    // The group stays on while the box inside it is switched off below, so the two must not be
    // merged into one object.
    group.SetActive(true);
    SceneObject& object = group["Box"];
    auto& figure = object.Add<Skeleton>("rigs/gift_box");
    figure.sortingOrder = kBoxOrder;
    figure.SetClip("BoxCloseIdle", /*loop=*/true);
    object.SetActive(false);

    auto& box = object.Add<BoxGameroom>();
    box._minigameIcon = ToyIcon("GiftBox");
    box._giftsContainer = object["Mouth"];
    for (const Ref<SceneObject>& point : object["Midways"].Children())
        box._intermidiateTargetPoints.push_back(point->transform());
    // The midway points are children of the box, but the final points hang on the group and do not
    // depend on the box being shown.
    for (const Ref<SceneObject>& point : group["Finals"].Children())
        box._finalTargetPoints.push_back(point->transform());
    box._selectionTutorial = AddTapHand(object["HintPoint"]);
    // The fill functions are handed over uncalled, so no gift is built here.
    box._availableGiftsTemplates = {{"tg-36", GameRoomGiftType::Balloons, FillBalloon},
                                    {"tg-37", GameRoomGiftType::Bubbles, FillBubble},
                                    {"tg-38", GameRoomGiftType::Butterflies, FillButterfly},
                                    {"tg-39", GameRoomGiftType::Dragons, FillDragon},
                                    {"tg-40", GameRoomGiftType::Hearts, FillHeart}};
    return box;
}

}  // namespace nursery::gameroom
