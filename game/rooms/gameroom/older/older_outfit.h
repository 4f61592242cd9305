#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "game/state/record/babyes.h"
#include "game/state/record/mollo_record.h"

namespace nursery::gameroom {

/// The diaper that every baby wears under a shirt, and after a reset.
inline constexpr std::string_view kDefaultDiaper = "PondFolk/Tiba/diapers3";

/// What the older wardrobe composes: one attachment name for each part, empty for none.
struct OlderOutfit {
    std::string HClothes;
    std::string TClothes;
    std::string GClothes;
    /// Held in the left paw, on the wardrobe's double only.
    std::string WeaponL;
    std::string Tail;
    /// Both feet.
    std::string Shoes;
    std::string BClothes{kDefaultDiaper};

    bool operator==(const OlderOutfit&) const = default;
};

/// How the double answers a costume: the "5_Clothes…" or "5_Check" clip, and a sound a moment later.
struct CostumeShow {
    std::string clip;
    std::string sound;
    float delay = 0;
};

/// A part of the outfit and the slots of the rig that show it.
struct OutfitSlots {
    std::string OlderOutfit::*part;
    std::vector<std::string_view> slots;
    /// Whether the baby in the room wears it too, or only the double.
    bool isOnRoomBaby = true;
};

/// Every part, with its slots. The tail's slot is the rig's "TailClothes": its "Tail" is the baby's own tail.
const std::vector<OutfitSlots>& OutfitSlotTable();

/// The baby's own tail, which a reset leaves on: "Tail2" for those who have one.
std::string OwnTail(Babyes baby);
/// Nothing worn but the baby's own tail and the plain diaper.
OlderOutfit ResetOutfit(Babyes baby);

/// Puts on the item `name` of a category, "1" boots, "2" costumes, "3" shirts, "4" glasses, "5" hats, "6" diapers. A
/// costume first takes everything off, and answers its show; the other categories answer none, for the plain check.
/// An unknown category changes nothing.
std::optional<CostumeShow> PutOn(OlderOutfit& outfit, std::string_view category, std::string_view name, Babyes baby);

/// The record keeps what was put on last.
void StoreOutfit(const OlderOutfit& outfit, MolloRecord& record);

/// Dresses a rig in the outfit: the wardrobe's double in every part, the baby in the room in those it wears too.
void Wear(const OlderOutfit& outfit, Skeleton& rig, bool isRoomBaby);

/// One piece of the wardrobe: the item's name, which its button carries, and the picture on that button.
struct WardrobeItem {
    std::string name;
    std::string icon;
};

/// A column of the wardrobe, named "1" to "6", with its items in the order of their goods.
struct WardrobeCategory {
    std::string name;
    std::vector<WardrobeItem> items;
};

/// Boots, costumes, shirts, glasses, hats and diapers.
const std::vector<WardrobeCategory>& WardrobeCategories();

}  // namespace nursery::gameroom
