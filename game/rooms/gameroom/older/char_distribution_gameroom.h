#pragma once

#include <array>
#include <vector>

#include "engine/ui/image.h"
#include "game/rooms/gameroom/older/clothes_constructor.h"
#include "game/state/record/babyes.h"

namespace nursery::gameroom::older {

/// Shows the chosen baby in the older game room, and its double in the wardrobe. The arrays go by the babies' slots:
/// Puppy, Kitty, Tiba, Panda, Giraffe, Unicorn.
class CharDistributionGameRoom final : public Component {
public:
    // Set by the scene.
    /// Books the play on entry.
    bool isTestMode = false;
    // An inherited name (see the glossary), kept though an underscore before a capital is reserved.
    Ref<ClothesConstructor> _ClothesConstructor;  // NOLINT(bugprone-reserved-identifier)
    std::array<Ref<SceneObject>, kBabyCount> objCharsMain;
    std::array<Ref<SceneObject>, kBabyCount> objCharsForPanel;
    /// The costumes' buttons, and their pictures for each baby.
    std::vector<Ref<Image>> imgCostumsSlots;
    /// Hands the chosen baby's double to the wardrobe when it starts, through `SwitchBabies_Awake`.
    bool isDressingTheChosen = false;
    std::vector<Sprite> sprCostumsPuppy, sprCostumsKitty, sprCostumsTiba, sprCostumsPanda, sprCostumsGiraffe,
        sprCostumsUnicorn;

    /// Shows that baby in the room, with its pictures on the costumes' buttons.
    void SwitchBabies_Start(Babyes baby);
    /// Shows that baby's double, and makes it the wardrobe's.
    void SwitchBabies_Awake(Babyes baby);
    /// Puts the costumes' pictures of the baby in that slot on their buttons; a slot of none is Tiba's.
    void ScrollSpriteForCharDistribution(int slot);

private:
    void Start() override;
};

}  // namespace nursery::gameroom::older
