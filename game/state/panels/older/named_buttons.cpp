/*
 * Finds buttons by object name and wires or clears their clicks for the right and top panels,
 * which call Listen when enabled and Silence when disabled, so a panel that is enabled again does
 * not answer one tap twice.
 */
#include "game/state/panels/older/named_buttons.h"

#include "engine/core/log.h"

namespace nursery {
namespace named_buttons {
namespace {

constexpr float kSwellSeconds = 2;
constexpr int kSwellSwings = 2;
constexpr float kSwellElasticity = 0.2f;

}  // namespace

Button* Find(const List& buttons, std::string_view name) {
    for (const auto& button : buttons) {
        if (button->object().name() == name) return button.get();
    }
    Log::Error("The panel has no button \"{}\"", name);
    return nullptr;
}

void Listen(const List& buttons, const Callback<const std::string&>& listener) {
    for (const auto& button : buttons) {
        // The name is copied into the listener here, so renaming the object later does not change
        // what is reported.
        button->OnClick += Unowned([listener, name = button->object().name()] { listener(name); });
    }
}

void Silence(const List& buttons) {
    for (const auto& button : buttons) {
        if (button) button->OnClick.Clear();
    }
}

Tween Swell(Button& button, float share) {
    return Tween::PunchScale(button.transform(), Vec2(share), kSwellSeconds, kSwellSwings, kSwellElasticity);
}

}  // namespace named_buttons

}  // namespace nursery
