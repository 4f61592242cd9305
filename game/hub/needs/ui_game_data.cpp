/*
 * Draws the stored needs afresh on each update, two lines of text per baby, in a box sized by the
 * screen.
 */
#include "game/hub/needs/ui_game_data.h"

#include "engine/platform/screen.h"
#include "engine/ui/debug_gui.h"
#include "game/state/needs/baby_need_controller.h"

namespace nursery::hub {

namespace {

// In pixels.
constexpr float kMargin = 50;
constexpr float kLineHeight = 30;

// In shares of the screen.
constexpr Vec2 kBoxSize{0.3f, 0.8f};
constexpr float kTextHeight = 0.1f;

}  // namespace

void UIGameData::Wake() {
    // Only the first instance finds the flag false and is kept; later ones go with their scene.
    if (!std::exchange(created, true)) object().KeepAcrossScenes();
}

void UIGameData::Update() {
    // On a 1000 by 500 screen the box is 300 by 400, and the text starts at y = 100.
    const Vec2 box = kBoxSize * Screen::Size();
    DebugGui::Box({kMargin, kMargin, box.x, box.y}, "Game Data");
    GuiRect line{kMargin, 2 * kMargin, box.x, kTextHeight * Screen::Height()};
    const auto print = [&line](std::string label, std::string_view value) {
        DebugGui::TextArea(line, label.append(value));
        line.y += kLineHeight;
    };
    for (const Babyes baby : kAllBabies) {
        // A baby with no stored need is listed with the default values.
        const BabyNeed need = BabyNeedController::Find(baby).value_or(BabyNeed());
        print("ChoosedTask   -  ", EnumName(need.Task));
        print("prevBaby   -  ", EnumName(need.Baby));
    }
}

}  // namespace nursery::hub
