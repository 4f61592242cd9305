/*
 * Builds one baby for each entry of kAllBabies and hands back their Character components in that
 * order. The content is built first, because the later steps look up children such as Cloud,
 * Figure and Body. Need cloud, body, drag and movement follow, and the play states come last.
 * Those states read the zones of the house, so WirePlayPlaces has to run before WireBabies.
 */
#include "engine/content/content.h"
#include "engine/input/event_system.h"
#include "game/hub/babies/baby_figure.h"
#include "game/hub/places/interaction_zone.h"
#include "game/hub/scene/wiring.h"
#include "game/hub/touch/rigidbody_switcher.h"

namespace nursery::hub {

namespace {

std::vector<CloudNeedData> NeedPictures() {
    return {{NeedsInCloud::Sleep, Content::GetSprite("sheets/needs/Sleep")},
            {NeedsInCloud::BathRoom, Content::GetSprite("sheets/needs/BathRoom")},
            {NeedsInCloud::Play, Content::GetSprite("sheets/needs/Play")},
            {NeedsInCloud::Eat, Content::GetSprite("sheets/needs/Eat")},
            {NeedsInCloud::Diapers, Content::GetSprite("sheets/needs/Diapers")}};
}

void WireNeed(SceneObject& baby, Babyes who) {
    auto& cloud = baby["Cloud"].Add<NeedCloud>();
    cloud._needSprite = baby["Cloud/Need"].Get<SpriteRenderer>();
    cloud._data = NeedPictures();
    auto& menu = baby.Add<BabySelectMenu>();
    menu._babyesType = who;
    menu._cloud = cloud;
}

SceneObject& AddToy(SceneObject& bone, std::string_view picture) {
    SceneObject& toy = bone.AddChild("Toy");
    toy.Add<SpriteRenderer>(Content::GetSprite(picture));
    // Both toys start hidden, and the figure holds references to them so that they can be shown
    // later.
    toy.SetActive(false);
    return toy;
}

Skeleton& WireFigure(SceneObject& baby, Babyes who) {
    auto& rig = baby["Figure"].Add<Skeleton>("rigs/baby");
    rig.SetSkin(EnumName(who));
    rig.SetClip("4_Idle", true);
    // CharacterDrag::Start takes the order it finds in this group as the one to restore after a
    // carry, so the group must exist by then.
    baby.Add<SortingGroup>().sortingOrder = BabyMovement::_idleOrder;

    auto& figure = baby.Add<BabyFigure>();
    figure.figure = rig;
    figure.cloud = baby["Cloud"].transform();
    figure.rattle = AddToy(rig.Bone("Rattle"), "sheets/house/Rattle");
    figure.block = AddToy(rig.Bone("Held"), "sheets/house/Block");
    return rig;
}

void WireBody(SceneObject& baby) {
    Meet(baby, {});
    Meet(baby["Cloud"], {});
    // An empty list above means that those colliders meet no layer, while the body meets pool
    // balls and zones.
    Meet(baby["Body"], {kPoolLayer, kZoneLayer});
    baby["Body"].SetLayer(kPoolLayer);
    baby.Add<Rigidbody2D>(BodyType::Kinematic).freezeRotation = true;
    auto& switcher = baby.Add<RigidbodySwitcher>();
    switcher._physicCollider = baby["Body"].Get<Collider2D>();
    // The body starts kinematic, and RigidbodySwitcher enables this collider only for a dynamic
    // one, so the two have to agree from the beginning.
    switcher._physicCollider->SetEnabled(false);
}

template <class State>
void AddState(StateController& controller, SceneObject& place) {
    auto& state = controller.object().Add<State>();
    state._interactionZone = place.Get<InteractionZone>();
    // The type comes down a chain: the marker named Pool gets PointType::Pool, AddPlace copies it
    // to the zone, and here PoolState takes it from the zone. A state therefore cannot disagree
    // with its place, provided the waypoints and places were wired first.
    state._pointType = state._interactionZone->_pointType;
    controller._babyStateBases.emplace_back(state);
}

void WireStates(SceneObject& baby, Scene& house) {
    auto& controller = baby.Add<StateController>();
    AddState<ToysCubeBabyState>(controller, house["Playroom/Cube"]);
    AddState<PoolState>(controller, house["Playroom/Pool"]);
    AddState<SlideState>(controller, house["Playroom/Slide"]);
    AddState<SofaState>(controller, house["LivingRoom/Sofa"]);
    AddState<WCState>(controller, house["Bathroom/Toilet"]);
}

Character& AddBaby(Scene& house, Babyes who) {
    SceneObject& baby = house.Create(std::string(EnumName(who)));
    Content::Build(baby, "sheets/house/Baby");
    WireNeed(baby, who);
    WireBody(baby);
    baby.Add<CharacterDrag>();
    auto& movement = baby.Add<BabyMovement>();
    movement._skeletonAnimation = WireFigure(baby, who);
    movement._walkAnimations = {WalkAnimations("", "Walk_FourLegs")};
    // Before the states: it must hear of an arrival while no play has begun, or no baby would leave the cube.
    baby.Add<CharacterBehavior>();
    WireStates(baby, house);
    return baby.Add<Character>();
}

}  // namespace

Characters WireBabies(Scene& house) {
    Characters babies;
    for (const Babyes who : kAllBabies) babies.emplace_back(AddBaby(house, who));
    return babies;
}

}  // namespace nursery::hub
