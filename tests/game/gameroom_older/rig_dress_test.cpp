// Every piece of the older wardrobe, worn by each of the six babies.

#include "game/rooms/gameroom/older/older_outfit.h"
#include "game/state/room/babies.h"
#include "tests/harness/empty_room.h"

namespace nursery::gameroom {
namespace {

constexpr float kBabyScale = 0.5f;
constexpr float kBabySpacing = 2.9f;
// Six seats 2.9 apart span 14.5, so starting at -7.25 the last baby sits at 7.25 and the row is
// centred on x = 0.
constexpr Vec2 kFirstSeat{-7.25f, -2.4f};

class OlderWardrobeRig : public EmptyRoom {
protected:
    OlderWardrobeRig() {
        int seat = 0;
        for (const Babyes baby : kAllBabies) {
            Skeleton& rig = AddBabyRig(room.root(), baby, {.clip = "5_Idle"});
            rig.transform().SetLocalPosition(kFirstSeat + Vec2(kBabySpacing * static_cast<float>(seat++), 0));
            rig.transform().SetLocalScale(kBabyScale);
            // The rig is switched on only once it has its place and scale.
            rig.object().SetActive(true);
            babies.emplace_back(baby, rig);
        }
    }

    /// Puts the items on every baby, the double's way, or the room's.
    void Dress(std::initializer_list<std::pair<std::string_view, std::string_view>> items, bool isRoomBaby = false) {
        for (auto& [baby, rig] : babies) {
            // Each call starts from a reset outfit, so nothing from the previous call stays on.
            // The reset is done per baby because the tail differs.
            OlderOutfit outfit = ResetOutfit(baby);
            for (const auto& [category, name] : items) PutOn(outfit, category, name, baby);
            Wear(outfit, *rig, isRoomBaby);
        }
    }

    // The order is that of kAllBabies, so index 0 is the first baby in that list.
    std::vector<std::pair<Babyes, Ref<Skeleton>>> babies;
};

// A name that the rig lacks is logged, and fails the test.
TEST_F(OlderWardrobeRig, HasEveryItemOfEveryCategoryOnEachBaby) {
    for (const WardrobeCategory& category : WardrobeCategories()) {
        for (const WardrobeItem& item : category.items) {
            Dress({{category.name, item.name}});
            // A moment passes with each item on, so that the rigs run through frames wearing it.
            game.Wait(0.05f);
        }
    }
    // The rig reports attachment names with dots where the outfit has slashes.
    EXPECT_EQ(babies[0].second->Attachment("BClothes"), "Clothes.BClothes.BClothes_7");
}

TEST_F(OlderWardrobeRig, TheRoomBabyLeavesTheHeldThingToTheDouble) {
    // The same costume is worn both ways: the room's baby gets the hat without the held thing, and
    // the double gets both.
    Dress({{"2", "7"}}, /*isRoomBaby=*/true);
    EXPECT_EQ(babies[0].second->Attachment("WeaponL"), "");
    EXPECT_EQ(babies[0].second->Attachment("HClothes"), "Clothes.HClothes.HClothes4");
    Dress({{"2", "7"}});
    EXPECT_EQ(babies[0].second->Attachment("WeaponL"), "Clothes.horse4");
}

TEST_F(OlderWardrobeRig, LooksDressedInEachCostumeAndInMixedPieces) {
    // The indices rely on the order of the wardrobe table, with boots first and costumes second.
    const auto& boots = WardrobeCategories()[0].items;
    int pair = 0;
    for (const WardrobeItem& costume : WardrobeCategories()[1].items) {
        // The costume has to come before the boots, since it clears the outfit. The remainder
        // starts the boots over if there are more costumes than pairs.
        Dress({{"2", costume.name}, {"1", boots[pair++ % boots.size()].name}});
        game.Wait(0.5f);
        game.Look("costume " + costume.name);
    }
    Dress({{"3", "_12"}, {"4", "_2"}, {"5", "_19"}, {"1", "3"}});
    game.Wait(0.5f);
    game.Look("shirt, glasses, hat and boots");
    Dress({{"6", "5"}, {"5", "_13"}, {"4", "_6"}, {"1", "9"}});
    game.Wait(0.5f);
    game.Look("diaper, tiara, daisies and clogs");
}

}  // namespace
}  // namespace nursery::gameroom
