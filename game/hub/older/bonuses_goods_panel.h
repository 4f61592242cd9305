#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/textures_near_view.h"
#include "engine/ui/image.h"
#include "framework/core/views/ordered_views_manager.h"
#include "framework/services/audio/playing_sound.h"
#include "game/state/record/goods_groups.h"

namespace nursery::hub {

/// The groups that the gift gives from, in the order of `kGoodsGroups`.
enum class GroupToys {
    Blankets,
    Nipples,
    Mobiles,
    HangingToys,
    Bibs,
    Cookies,
    Paps,
    Mixes,
    Juices,
    Beanbags,
    Puzzles,
    Boots,
    Costumes,
    Shirts,
    Glasses,
    Hats,
    Diapers,
    BathToys
};
static_assert(static_cast<std::size_t>(GroupToys::BathToys) + 1 == kGoodsGroups.size());

/// Under these names the scene's data lists each group's pictures, by `GroupToys`.
inline constexpr std::array<const char*, kGoodsGroups.size()> kGiftPictureLists{
    "listBlankets", "listNipples", "listMobiles", "listHangingToys", "listBibs",    "listCookies",
    "listPaps",     "listMixes",   "listJuices",  "listBeanbags",    "listPuzzles", "listBoots",
    "listCostumes", "listShirts",  "listGlasses", "listHats",        "listDiapers", "listBathToys"};

/// The older hub's gift: after every third finished task it gives one good that it has not given before, marks it in
/// the save record and presents it until the child presses OK. The marks are only a record of what has been given:
/// the child may use every good anyway. Item 0 of each group is marked from the start.
class BonusesGoodsPanel final : public Component, public IOrderedView {
public:
    static inline Ref<BonusesGoodsPanel> instance;

    // Set by the scene.
    Ref<SceneObject> assebledPanel;
    /// Shows the good given, or nothing.
    Ref<Image> picture;
    Ref<ParticleSystem> pfxConfetti_1;
    Ref<ParticleSystem> pfxConfetti_2;
    /// By `GroupToys`, a picture for each item.
    std::array<std::vector<Sprite>, kGoodsGroups.size()> lists;
    /// The pictures that the scene does not load: the one given is held from its draw until the gift closes.
    Ref<TexturesNearView> pictures;

    /// Whether a gift may be given in this visit.
    bool isBtnGeneratorOpen = false;
    /// The trigger "ToScale" presents the gift. Taken at start.
    Ref<Animator> animGoods;
    /// Nothing ever plays on it.
    PlayingSound playing;

    /// Gives one, unless one has been given in this visit or nothing is left. A picture that the scene does not load
    /// comes first, a few frames on, so that the panel opens on it whole.
    void RandomForBonuses();
    void ButtonOk();
    void OnVisibilityChanged(bool visible) override { assebledPanel->SetActive(visible); }

    // For the presentation's key frames.
    void ParticlesLaunch() const;
    void OpenBtnGenerator() { isBtnGeneratorOpen = true; }
    static void SoundFxTadam();
    static void SoundFxVshoooh();
    static void SoundFxBlestki();
    void StopMusic() const { playing.Stop(); }

    /// From the moment it gives until OK, unless it has found nothing to give: the babies' buttons are to stay off
    /// meanwhile, whatever else would show them, since the gift covers them or is about to.
    bool IsHidingBabyButtons() const { return _isHidingBabyButtons; }

    /// True once every group has been found with nothing left to give.
    static bool IsOccupancyBonusArrayFull();

private:
    void Wake() override { instance = this; }
    void Start() override;
    void OnDestroy() override { RemoveView(); }

    /// The picture of the item given, of `lists`; none if nothing is left.
    const Sprite* MainRand();
    void CleanerLists();
    /// The picture of the item given; none if the group had nothing left, which is then marked as given out.
    const Sprite* SwitchForAllLists(GroupToys group);
    /// Opens on the picture given, or empty.
    void Present(const Sprite* given);
    void ShowBabyButtons(bool isShown);

    bool _isHidingBabyButtons = false;
};

}  // namespace nursery::hub
