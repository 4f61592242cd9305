#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/render/textures_near_view.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "game/rooms/gameroom/older/older_outfit.h"

namespace nursery::gameroom::older {

/// The older wardrobe. The child picks a column on its left and a piece on its right, and the piece goes at once on
/// the double in the wardrobe and on the baby in the room; the record keeps it. The tick closes it and lets the room
/// go on.
class ClothesConstructor final : public Component {
public:
    /// One column: its content, named like it, and the buttons of its pieces, named by piece.
    struct ItemConstructor {
        Ref<SceneObject> Root;
        std::vector<Ref<Button>> Buttons;
    };

    // Set by the scene.
    /// Named "1" to "6".
    std::vector<Ref<Button>> LeftPanelBtn;
    Ref<ScrollView> ScrollReck;
    std::vector<ItemConstructor> RightPanelItems;
    Ref<Button> btnConfirm;
    Ref<Button> btnReset;
    /// Where the double stands.
    Ref<Transform> avatarSpot;
    /// Its pictures and its clothes' page of the rig, which it holds from its step's beginning, or from its button,
    /// until it closes.
    Ref<TexturesNearView> pictures;
    /// The column shown first.
    std::string curent = "2";

    /// The double; set with the baby.
    Ref<Skeleton> anim;

    /// What is being put on.
    OlderOutfit outfit;

    /// Fetches its pictures ahead, as its step begins.
    void Prepare() const;
    /// Opens once its pictures have come, a few frames on at most, and then runs `opened`.
    void Open(Action opened);
    void OnBtnLeftPanelClick(const std::string& category);
    void OnBtnRightPanelClick(const std::string& category, const std::string& name);
    void OnBtnResetClick();
    void OnBtnConfirmClick();
    /// Puts the outfit on both, and keeps it.
    void SetAllAttachment(const OlderOutfit& clothes);

private:
    void Start() override;
    void OnDestroy() override;
    void Show();
    void Listen();
    /// The double shows a piece off, unless it is doing so already.
    void React(const std::string& clip);
    void PlayCostumeSound(const std::string& name, float delay);

    /// The baby's own tail, which a reset keeps.
    std::string _tail;
    /// Whether the wardrobe has the room's music muted, which it must undo if the room goes while it is open.
    bool _isMusicMuted = false;
    /// The costume's sound that played last.
    std::string preSound;
};

}  // namespace nursery::gameroom::older
