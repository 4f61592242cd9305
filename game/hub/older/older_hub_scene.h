#pragma once

#include <array>

#include "engine/scene/scene_definition.h"
#include "framework/services/scenes/scenes.h"

namespace nursery::hub {

/// The sheets that only the gift draws from in the older hub, in the order of the groups that it gives: the hub does
/// not load them, and the gift fetches the one of the good that it gives as it gives it.
inline constexpr std::array kGiftSheets{"sheets/blanket_icons",
                                        "sheets/pacifiers",
                                        "sheets/mobile_tops",
                                        "sheets/hanging_toys",
                                        "sheets/bibs",
                                        "sheets/cookies",
                                        "sheets/ingredients",
                                        "sheets/rattles",
                                        "sheets/gameroom_toy_icons",
                                        "sheets/clothes_boots",
                                        "sheets/clothes_costumes",
                                        "sheets/clothes_shirts",
                                        "sheets/clothes_glasses",
                                        "sheets/clothes_hats",
                                        "sheets/clothes_diapers",
                                        "sheets/bath"};

/// The older hub, under the name of `id`: "SelectionMenu" always holds it, and with --older "NewSelectionMenu" too.
SceneDefinition OlderHubScene(Scenes id);

}  // namespace nursery::hub
