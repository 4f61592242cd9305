#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace nursery::kitchen {

/// The product buttons of one kind of cooking, which are named "1", "2", ...
struct ItemBtnConstructor {
    std::string type;
    std::vector<Ref<Button>> buttons;
};

/// Where the older kitchen cooks: a list of products for the bottle ("1"), the plate of porridge ("2") or the blender
/// ("3"), and the cooking rig on the table. A tap on a product fills the rig with it, and then shows the shaker, which
/// the child taps to finish. One product is cooked for each opening.
class Constructor final : public Component {
public:
    static constexpr char kBottle[] = "1";
    static constexpr char kPlate[] = "2";
    static constexpr char kBlender[] = "3";

    /// With a shaker's name and a skin; nothing in the kitchen raises it.
    static Event<const std::string&, const std::string&>& OnConstructorConfirm();
    static inline Ref<Constructor> instanse;

    // Set by the scene.
    /// The tray, shown and hidden as a whole.
    Ref<SceneObject> Content;
    Ref<ScrollView> ScrollReck;
    /// A list for each kind, named by it.
    std::vector<Ref<RectTransform>> scrollContents;
    std::vector<ItemBtnConstructor> btnsConstructor;
    /// The bottle, the bowl and the blender, in that order and named by their kind. Each has its shaker, of the same
    /// name.
    std::vector<Ref<Skeleton>> anims;
    /// The kitchen has none: it would do nothing.
    Ref<Button> BtnConfirm;
    Ref<Button> BtnCancel;
    /// The hand over the shaker, until its first tap.
    Ref<SceneObject> Tutoral;

    void ShowConstructorOfType(const std::string& type);
    void Show(bool show);
    void OnBtnOfTypeClick(const std::string& type, const std::string& name);
    void OnBtnCancelClick();
    void OnBtnConfirmClick() {}
    void ButtonsInOn(bool on) const;
    void OfTutorial() const { Tutoral->SetActive(false); }
    void CloseConstructor(const std::string& name, const std::string& skin);
    void InitStartAnim() const;
    Routine Wait(float time, Action action);

private:
    void Wake() override { instanse = this; }
    /// Its object stays active, so the buttons are listened to from here on.
    void Start() override;

    void PlayLater(const char* sound, float delay);
    void Prepare(Skeleton& anim, float revealSeconds, bool isTutorialDone);
    void Reveal(Ref<Skeleton> anim, bool isTutorialDone);
    Skeleton& Anim(std::size_t index) const { return *anims.at(index); }
};

}  // namespace nursery::kitchen
