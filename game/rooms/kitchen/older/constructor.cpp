/*
 * Runs the cooking tray from opening to closing. ShowConstructorOfType picks the list and the rig
 * of one kind; a tap on a product then dresses the rig, locks the buttons, and queues the sounds
 * and the reveal of the shaker. Closing through Show(false) stops whatever is still queued and
 * puts the rigs back to their start. The kind's name ties it all together: lists, rigs, shakers
 * and button groups are matched by the same "1", "2" or "3".
 */
#include "game/rooms/kitchen/older/constructor.h"

#include <map>

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/rooms/kitchen/older/plate_manager.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

// Places in the anims list, one below the kind's name: the plate is kind "2" and stands at 1.
enum AnimIndex : std::size_t { kBottleAnim, kPlateAnim, kBlenderAnim };

// All times count from the tap on the product. For the bottle, the powder sounds at 2 seconds, the
// cap at 4, and the shaker shows at 4.65, after both.
constexpr float kPowderTime = 2;
constexpr float kCapTime = 4;
constexpr float kBottleReveal = 4.65f;
constexpr float kPorridgeTime = 0.5f;
constexpr float kPlateReveal = 2.4f;
constexpr float kFruitTime = 0.5f;
constexpr float kBlenderReveal = 3;

/// A rig's shaker has the rig's name; its first child is the rig's bones.
SceneObject& ShakerOf(const Skeleton& anim) {
    return anim.object()[anim.object().name()];
}

TypeGame Mode() {
    return Progress::game().typeGame;
}

}  // namespace

Event<const std::string&, const std::string&>& Constructor::OnConstructorConfirm() {
    return Immortal<Event<const std::string&, const std::string&>>();
}

void Constructor::Start() {
    for (const ItemBtnConstructor& group : btnsConstructor) {
        for (const auto& button : group.buttons) {
            // The kind and the name are copied into the handler, which runs long after this loop
            // has ended.
            const std::string type = group.type;
            const std::string name = button->object().name();
            button->OnClick += Bind(this, [this, type, name] { OnBtnOfTypeClick(type, name); });
        }
    }
    if (BtnConfirm) BtnConfirm->OnClick += Bind(this, &Constructor::OnBtnConfirmClick);
    BtnCancel->OnClick += Bind(this, &Constructor::OnBtnCancelClick);
    ButtonsInOn(true);
}

void Constructor::ButtonsInOn(bool on) const {
    for (const ItemBtnConstructor& group : btnsConstructor) {
        for (const auto& button : group.buttons) button->interactable = on;
    }
    // In free play the child may always give up; in the timed mode nobody may.
    const TypeGame mode = Mode();
    // Outside the campaign the cancel button is left as it is, so locking the products for cooking
    // does not lock it there.
    if (mode == TypeGame::Campaign) BtnCancel->interactable = on;
    if (BtnConfirm && mode != TypeGame::Pettoro) BtnConfirm->interactable = on;
}

void Constructor::ShowConstructorOfType(const std::string& type) {
    static const std::map<std::string, std::string> kVoices{{kBottle, "tg-19"}, {kPlate, "tg-45"}, {kBlender, "tg-68"}};
    // Free play opens without a voice. The check for the kind also keeps at() from throwing on a
    // name that has none.
    if (Mode() != TypeGame::Random && kVoices.contains(type)) MyUtils::PlaySound(kVoices.at(type));
    for (const auto& list : scrollContents) list->object().SetActive(list->object().name() == type);
    for (const auto& anim : anims) anim->object().SetActive(anim->object().name() == type);
    for (const auto& list : scrollContents) {
        // The scroll view must be pointed at the list just shown, or it would go on scrolling the
        // previous one.
        if (list->object().name() == type) ScrollReck->content = list;
    }
    Content->SetActive(true);
}

void Constructor::Show(bool show) {
    if (show) {
        Content->SetActive(true);
        return;
    }
    // A preparation cut short by cancel must not show its shaker, nor sound, at the next opening.
    StopAllRoutines();
    CancelAllInvokes();
    // The reset must come before the tray and the rigs are hidden, because it skips a rig that is
    // inactive in the hierarchy.
    InitStartAnim();
    Content->SetActive(false);
    for (const auto& anim : anims) anim->object().SetActive(false);
    ButtonsInOn(true);
}

void Constructor::InitStartAnim() const {
    for (const auto& anim : anims) {
        anim->timeScale = 1;
        // The bottle shrinks away when it is ready; the rigs are drawn at their full size.
        anim->transform().SetLocalScale(1);
        ShakerOf(*anim).SetActive(false);
    }
    const auto reset = [](Skeleton& anim, const char* clip) {
        if (!anim.object().IsActiveInHierarchy()) return;
        anim.SetClip(clip, true);
        anim.SetToSetupPose();
    };
    reset(Anim(kBottleAnim), "Idle");
    // Only the bowl returns to a default skin here; the bottle and the blender wear their last mix
    // until the next tap sets another.
    if (Anim(kPlateAnim).object().IsActiveInHierarchy()) Anim(kPlateAnim).SetSkin("default");
    reset(Anim(kPlateAnim), "IdleFin");
    reset(Anim(kBlenderAnim), "Idle");
}

// The product's name completes the skin's: product "3" gives "mix3" on the bottle or the blender
// and "porridge3" on the bowl. A kind other than the three does nothing.
void Constructor::OnBtnOfTypeClick(const std::string& type, const std::string& name) {
    const TutorialRecord& tutorial = Progress::tutorial();
    if (type == kBottle) {
        Skeleton& anim = Anim(kBottleAnim);
        anim.SetSkin("mix" + name);
        AudioController::PlaySound("unscrew");
        anim.SetClip("AddingBox");
        PlayLater("Strew", kPowderTime);
        PlayLater("unscrew", kCapTime);
        Prepare(anim, kBottleReveal, tutorial.IsBootleTutorial);
    } else if (type == kPlate) {
        Skeleton& anim = Anim(kPlateAnim);
        anim.SetSkin("porridge" + name);
        anim.SetClip("Adding");
        // The plate is told the product too, so that it knows which porridge was chosen.
        if (PlateManager::instance) PlateManager::instance->col = name;
        PlayLater("Strew", kPorridgeTime);
        Prepare(anim, kPlateReveal, tutorial.IsPlateTutorial);
    } else if (type == kBlender) {
        Skeleton& anim = Anim(kBlenderAnim);
        anim.SetSkin("mix" + name);
        anim.SetClips({"AddingFruite", "IdleCover"}, true);
        PlayLater("FruitDown", kFruitTime);
        Prepare(anim, kBlenderReveal, tutorial.IsBlenderTutorial);
    }
}

void Constructor::PlayLater(const char* sound, float delay) {
    // Queued as an invoke, not a routine, which is why Show(false) has to cancel both.
    Invoke([sound] { AudioController::PlaySound(sound); }, delay);
}

void Constructor::Prepare(Skeleton& anim, float revealSeconds, bool isTutorialDone) {
    // The products stay locked after the reveal as well, until the tray is closed or cancelled;
    // this is what keeps an opening to one product.
    ButtonsInOn(false);
    // Whether the hint was done is read at the tap and carried along, so a change during the wait
    // does not alter this reveal.
    StartRoutine(
        Wait(revealSeconds, Bind(this, [this, anim = Ref(anim), isTutorialDone] { Reveal(anim, isTutorialDone); })));
}

void Constructor::Reveal(Ref<Skeleton> anim, bool isTutorialDone) {
    if (!isTutorialDone) Tutoral->SetActive(true);
    ShakerOf(*anim).SetActive(true);
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
Routine Constructor::Wait(float time, Action action) {
    co_await Seconds(time);
    action();
}

void Constructor::OnBtnCancelClick() {
    const TypeGame mode = Mode();
    // The timed mode ignores the click itself, whatever state the button is in.
    if (mode == TypeGame::Pettoro) return;
    if (mode == TypeGame::Campaign) {
        // In the campaign the left panel's choice is dropped, so that the step's button can be
        // pressed again; free play ends the activity with a zero instead.
        OlderRoomView::Left().OffChooseAll();
    } else if (KitchenView::instance) {
        KitchenView::instance->RandomGameA.EndMiniGame(0);
    }
    ButtonsInOn(true);
    Show(false);
}

void Constructor::CloseConstructor(const std::string& name, const std::string& skin) {
    Show(false);
    ButtonsInOn(true);
    OlderRoomView::HideCloud();
    // Raised last, so listeners find the tray closed and the buttons unlocked.
    OnConstructorConfirm().Raise(name, skin);
}

}  // namespace nursery::kitchen
