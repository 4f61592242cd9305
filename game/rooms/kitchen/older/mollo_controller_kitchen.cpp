#include "game/rooms/kitchen/older/mollo_controller_kitchen.h"

#include <charconv>

#include "game/rooms/kitchen/older/kitchen_view.h"

namespace nursery::kitchen {
namespace {

/// The dummy shows from the clip that drops it into the mouth to the one that throws it.
constexpr std::string_view kDummyOn = "NipleOn";
constexpr std::string_view kDummyOff = "NipleOff";

/// The item from 1 in "Bib3", or none.
std::optional<int> BibNumber(std::string_view nameSkin) {
    const std::string_view prefix = MolloControllerKitchen::kBibSkin;
    if (!nameSkin.starts_with(prefix)) return std::nullopt;
    int number = 0;
    const auto digits = nameSkin.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

void MolloControllerKitchen::Wake() {
    OlderBaby::Wake();
    instanse = this;
    _nippleRenderer->SetEnabled(false);
}

void MolloControllerKitchen::SetSkin(std::string_view nameSkin) {
    const std::optional<int> bib = BibNumber(nameSkin);
    if (!bib) {
        OlderBaby::SetSkin(nameSkin);
        return;
    }
    const int index = *bib - 1;
    if (index < 0 || index >= std::ssize(_bibSkins)) return;
    const SpriteSkin& skin = _bibSkins[static_cast<std::size_t>(index)].InstrumentSkin();
    skin.PutOn(*_bibRenderer);
    _bibRenderer->transform().SetLocalScale(skin._localScale);
}

void MolloControllerKitchen::State_Event(const TrackEntry& entry, const std::string& name) {
    OlderBaby::State_Event(entry, name);
    if (name == kDummyOn) _nippleRenderer->SetEnabled(true);
    if (name == kDummyOff) _nippleRenderer->SetEnabled(false);
}

Routine MolloControllerKitchen::ShowGam1(float time) {
    gam->object().SetActive(false);
    co_await Seconds(time);
    // The dirt first, so that the view finds the face to wipe.
    gam->object().SetActive(true);
    OlderRoomView::Left().OffChooseAll();
    if (KitchenView::instance) KitchenView::instance->NextStepGame();
}

}  // namespace nursery::kitchen
