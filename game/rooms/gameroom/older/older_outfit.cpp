/*
 * Turns a chosen category and item name into attachment names, and dresses a rig in them. `PutOn`
 * changes an `OlderOutfit` in place: a costume starts again from `ResetOutfit` and fills its parts
 * from a table, while the other categories join a prefix and the item's name. `Wear` then walks
 * `OutfitSlotTable` to hand the parts to their slots, and `StoreOutfit` copies them into the
 * record. `WardrobeCategories` offers the same item names that `PutOn` takes, so the piece tables,
 * the costume table and the prefixes must change together.
 */
#include "game/rooms/gameroom/older/older_outfit.h"

#include <algorithm>
#include <span>

#include "game/state/room/babies.h"

namespace nursery::gameroom {
namespace {

constexpr float kSoundDelay = 0.1f;
/// The dragon roars once it has drawn breath.
constexpr float kRoarDelay = 0.3f;
// Not the plain "Tail2" that `OwnTail` gives: this one belongs to costume "2".
constexpr std::string_view kCostumeTail = "Clothes/Tail2";

/// Babies without a tail of their own, who wear none with a costume either.
bool IsTailless(Babyes baby) {
    // Both `OwnTail` and the costume's tail ask here, so the two agree about a baby.
    return baby == Babyes::Kitty || baby == Babyes::Panda || baby == Babyes::Unicorn;
}

// An empty field means that the costume has no such piece. The views point at literals;
// `CostumeShow` gets copies as strings.
struct Costume {
    std::string_view name;
    std::string_view hat;
    std::string_view top;
    std::string_view glasses;
    std::string_view weapon;
    /// Left off on a baby without a tail of its own.
    std::string_view tail;
    /// How the double shows it off: its clip, and a sound after a delay.
    std::string_view clip;
    std::string_view sound;
    // A row that stops at its sound gets 0.1 seconds; only "2" gives its own, 0.3.
    float delay = kSoundDelay;
};

/// The costumes by item name: the whole look of each, in the order of the fields above, and how the double shows it
/// off.
constexpr Costume kCostumes[]{
    {"1", "Clothes/HClothes/HClothes1", "Clothes/TClothes/TClothes1", "Clothes/GClothes/GClothes1", "", "",
     "5_ClothesDisco", "zandor"},
    {"2", "Clothes/HClothes/HClothes2", "Clothes/TClothes/TClothes2", "", "", kCostumeTail, "5_ClothesDragon", "Dragon",
     kRoarDelay},
    {"3", "Clothes/HClothes/HClothes3", "Clothes/TClothes/TClothes3", "", "", "", "5_ClothesFairy", "clothesStars"},
    {"4", "Clothes/HClothes/HClothes11", "Clothes/TClothes/TClothes11", "", "", "", "5_Check", "clothesWather"},
    {"5", "", "Clothes/TClothes/TClothes10", "", "", "", "5_Check", "clothesYellow"},
    {"6", "Clothes/HClothes/HClothes5", "Clothes/TClothes/TClothes5", "", "", "", "5_Check", "unicorn"},
    {"7", "Clothes/HClothes/HClothes4", "Clothes/TClothes/TClothes4", "", "Clothes/horse4", "", "5_ClothesKnight",
     "knight"},
    {"8", "Clothes/HClothes/HClothes6", "Clothes/TClothes/TClothes6", "", "", "", "5_ClothesMexico", "sombrero"},
    {"9", "Clothes/HClothes/HClothes7", "Clothes/TClothes/TClothes7", "", "", "", "5_Check", "santa"},
    {"10", "", "Clothes/TClothes/TClothes8", "", "", "", "5_Check", "SuperMen"},
    {"11", "Clothes/HClothes/HClothes9", "Clothes/TClothes/TClothes9", "", "Clothes/Stick9", "", "5_ClothesWizard",
     "Hellow"},
};

// Resets before it looks the name up, so no shoes, glasses or diaper of an earlier choice stay on
// under a costume. An unknown name therefore leaves the baby in the reset outfit, with no show.
std::optional<CostumeShow> PutOnCostume(OlderOutfit& outfit, std::string_view name, Babyes baby) {
    outfit = ResetOutfit(baby);
    const auto found = std::ranges::find(kCostumes, name, &Costume::name);
    if (found == std::end(kCostumes)) return std::nullopt;
    const Costume& costume = *found;
    outfit.HClothes = costume.hat;
    outfit.TClothes = costume.top;
    if (!costume.glasses.empty()) outfit.GClothes = costume.glasses;
    if (!costume.weapon.empty()) outfit.WeaponL = costume.weapon;
    // An empty tail in the table keeps what the reset gave. With costume "2" a Panda gets no tail
    // and a baby with its own gets "Clothes/Tail2"; with costume "1" that second baby keeps
    // "Tail2".
    if (!costume.tail.empty()) outfit.Tail = IsTailless(baby) ? "" : costume.tail;
    return CostumeShow{std::string(costume.clip), std::string(costume.sound), costume.delay};
}

/// A piece's item name and the picture on its button. The rig wears the pictures of the newer dressing-up: a
/// costume's hat, top or glasses where an item is one.
struct Piece {
    std::string_view name;
    std::string_view icon;
};

// The prefix for boots ends in an underscore already, so "1" becomes
// "Clothes/LClothes/LClothes_1".
constexpr Piece kBoots[]{
    {"1", "sheets/clothes_boots/Sneakers"},  {"2", "sheets/clothes_boots/Wellies"},
    {"3", "sheets/clothes_boots/Bunnies"},   {"4", "sheets/clothes_boots/Sandals"},
    {"5", "sheets/clothes_boots/Ballet"},    {"6", "sheets/clothes_boots/Cowboy"},
    {"7", "sheets/clothes_boots/Snowboots"}, {"8", "sheets/clothes_boots/Socks"},
    {"9", "sheets/clothes_boots/Clogs"},
};
// These names are keys into `kCostumes`, not attachment numbers: "4" wears hat 11 and top 11.
constexpr Piece kCostumePictures[]{
    {"1", "sheets/clothes_costumes/Disco"},   {"2", "sheets/clothes_costumes/Dragon"},
    {"3", "sheets/clothes_costumes/Fairy"},   {"4", "sheets/clothes_costumes/Water"},
    {"5", "sheets/clothes_costumes/Yellow"},  {"6", "sheets/clothes_costumes/Unicorn"},
    {"7", "sheets/clothes_costumes/Knight"},  {"8", "sheets/clothes_costumes/Sombrero"},
    {"9", "sheets/clothes_costumes/Santa"},   {"10", "sheets/clothes_costumes/Hero"},
    {"11", "sheets/clothes_costumes/Wizard"},
};
// Here the name is the end of the attachment's own. A shirt taken from a costume has the number of
// that costume's top: the Yellow body is "10", because costume "5" wears TClothes10. The
// underscore counts too: "_12" becomes "Clothes/TClothes/TClothes_12".
constexpr Piece kShirts[]{
    {"1", "sheets/clothes_costumes/Disco/Body"},   {"_12", "sheets/clothes_shirts/Heart"},
    {"_13", "sheets/clothes_shirts/Stripes"},      {"_14", "sheets/clothes_shirts/Dots"},
    {"11", "sheets/clothes_costumes/Water/Body"},  {"10", "sheets/clothes_costumes/Yellow/Body"},
    {"5", "sheets/clothes_costumes/Unicorn/Body"}, {"9", "sheets/clothes_costumes/Wizard/Body"},
    {"3", "sheets/clothes_costumes/Fairy/Body"},
};
constexpr Piece kGlasses[]{
    {"_2", "sheets/clothes_glasses/Round"},         {"_3", "sheets/clothes_glasses/Hearts"},
    {"1", "sheets/clothes_costumes/Disco/Glasses"}, {"_4", "sheets/clothes_glasses/Shades"},
    {"_5", "sheets/clothes_glasses/Ski"},           {"_6", "sheets/clothes_glasses/Daisies"},
};
// Numbered by attachment like the shirts, so the Wizard's hat is "9" although its costume is "11".
constexpr Piece kHats[]{
    {"9", "sheets/clothes_costumes/Wizard/Head"},
    {"7", "sheets/clothes_costumes/Santa/Head"},
    {"6", "sheets/clothes_costumes/Sombrero/Head"},
    {"11", "sheets/clothes_costumes/Water/Head"},
    {"1", "sheets/clothes_costumes/Disco/Head"},
    {"_19", "sheets/clothes_hats/Flowers"},
    {"_18", "sheets/clothes_hats/Cowboy"},
    {"_17", "sheets/clothes_hats/Chef"},
    {"_16", "sheets/clothes_hats/Pirate"},
    {"_15", "sheets/clothes_hats/SunHat"},
    {"_14", "sheets/clothes_hats/Bucket"},
    {"_13", "sheets/clothes_hats/Tiara"},
    {"_12", "sheets/clothes_hats/Ears"},
};
constexpr Piece kDiapers[]{
    {"1", "sheets/clothes_diapers/Stars"},   {"2", "sheets/clothes_diapers/Hearts"},
    {"3", "sheets/clothes_diapers/Dots"},    {"4", "sheets/clothes_diapers/Stripes"},
    {"5", "sheets/clothes_diapers/Rainbow"}, {"6", "sheets/clothes_diapers/Clouds"},
    {"7", "sheets/clothes_diapers/Bees"},
};

// Keeps the order of the table, which is the order of the goods: moving a row pairs its item with
// another one.
std::vector<WardrobeItem> Items(std::span<const Piece> pieces) {
    std::vector<WardrobeItem> items;
    items.reserve(pieces.size());
    for (const Piece& piece : pieces) items.push_back({std::string(piece.name), std::string(piece.icon)});
    return items;
}

std::string Named(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

}  // namespace

// A row holds a pointer to the member, not a value, so one table serves every outfit. The shoes
// fill two slots from one name.
const std::vector<OutfitSlots>& OutfitSlotTable() {
    static const std::vector<OutfitSlots> table{
        {&OlderOutfit::HClothes, {"HClothes"}}, {&OlderOutfit::TClothes, {"TClothes"}},
        {&OlderOutfit::GClothes, {"GClothes"}}, {&OlderOutfit::WeaponL, {"WeaponL"}, /*isOnRoomBaby=*/false},
        {&OlderOutfit::Tail, {"TailClothes"}},  {&OlderOutfit::Shoes, {"ShoesR", "ShoesL"}},
        {&OlderOutfit::BClothes, {"BClothes"}},
    };
    return table;
}

std::string OwnTail(Babyes baby) {
    return IsTailless(baby) ? "" : "Tail2";
}

// The fields left out take their defaults: empty, and the plain diaper for `BClothes`.
OlderOutfit ResetOutfit(Babyes baby) {
    return {.Tail = OwnTail(baby)};
}

std::optional<CostumeShow> PutOn(OlderOutfit& outfit, std::string_view category, std::string_view name, Babyes baby) {
    if (category == "1") {
        outfit.Shoes = Named("Clothes/LClothes/LClothes_", name);
    } else if (category == "2") {
        return PutOnCostume(outfit, name, baby);
    } else if (category == "3") {
        // A shirt brings the plain diaper back, and category "6" takes the top off, so a picked
        // diaper and a top are not worn together. Diaper "2" and then shirt "3" ends as TClothes3
        // over `kDefaultDiaper`.
        outfit.BClothes = kDefaultDiaper;
        outfit.TClothes = Named("Clothes/TClothes/TClothes", name);
    } else if (category == "4") {
        outfit.GClothes = Named("Clothes/GClothes/GClothes", name);
    } else if (category == "5") {
        outfit.HClothes = Named("Clothes/HClothes/HClothes", name);
    } else if (category == "6") {
        outfit.TClothes.clear();
        outfit.BClothes = Named("Clothes/BClothes/BClothes_", name);
    }
    return std::nullopt;
}

// Empty parts are passed on as well, so that a piece taken off reaches the rig too. A part skipped
// for the room's baby leaves its slot as it was.
void Wear(const OlderOutfit& outfit, Skeleton& rig, bool isRoomBaby) {
    for (const OutfitSlots& part : OutfitSlotTable()) {
        if (isRoomBaby && !part.isOnRoomBaby) continue;
        for (const std::string_view slot : part.slots) rig.SetAttachment(slot, RigAttachment(outfit.*part.part));
    }
}

const std::vector<WardrobeCategory>& WardrobeCategories() {
    static const std::vector<WardrobeCategory> categories{
        {"1", Items(kBoots)}, {"2", Items(kCostumePictures)}, {"3", Items(kShirts)}, {"4", Items(kGlasses)},
        {"5", Items(kHats)},  {"6", Items(kDiapers)},
    };
    return categories;
}

// Copies the weapon too, though the room's baby does not wear it. A new part needs a line here and
// a row in `OutfitSlotTable`.
void StoreOutfit(const OlderOutfit& outfit, MolloRecord& record) {
    record.HClothes = outfit.HClothes;
    record.TClothes = outfit.TClothes;
    record.GClothes = outfit.GClothes;
    record.WeaponL = outfit.WeaponL;
    record.Tail = outfit.Tail;
    record.Shoes = outfit.Shoes;
    record.BClothes = outfit.BClothes;
}

}  // namespace nursery::gameroom
