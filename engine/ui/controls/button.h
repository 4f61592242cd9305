/*
 * Passes on as `OnClick` the clicks that `Pressable` accepts while it is interactable.
 */
#pragma once

#include "engine/ui/controls/pressable.h"

namespace nursery {

/// `hud["Home"].Add<Button>().OnClick += Bind(room, &Room::Leave);`
class Button : public Pressable {
public:
    Event<> OnClick;

private:
    void Clicked() override { OnClick.Raise(); }
};

}  // namespace nursery
