/*
 * Gives input tests toys to touch and components that record what reaches them. A toy gets a
 * sprite for its draw order and a collider to be hit by. Listener turns pointer events into a line
 * of words, while PressCounter counts the simpler press messages. Neither passes on its calls, so
 * a test reads them after the gesture.
 */
#pragma once

#include "engine/input/event_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/ui_stage.h"

namespace nursery {

/// Writes down the pointer events that it gets.
class Listener final : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IDragHandler {
public:
    // Does nothing by default, so it can be called without a check; a test that replaces it must
    // not leave it empty.
    std::function<void(const PointerEvent&)> whenPressed = [](auto&) {};
    // A copy of the latest event, which stays when Heard empties the record.
    PointerEvent last;
    // Set to false to act as a handler that currently wants no touches.
    bool isTaking = true;

    /// What it heard since it was last asked.
    std::string Heard() { return std::exchange(_heard, {}); }

    void OnPointerDown(const PointerEvent& event) override {
        // Noted before the callback runs, so "down" is on record and last is set even if the
        // callback throws or deactivates the toy.
        Note("down", event);
        whenPressed(event);
    }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
    bool IsTakingTouches() const override { return isTaking; }

private:
    void Note(const std::string& what, const PointerEvent& event) {
        // Words are joined by single spaces with none in front, as in "down up click".
        _heard += _heard.empty() ? what : " " + what;
        last = event;
    }

    std::string _heard;
};

class PressCounter final : public Component, public IPressHandler {
public:
    int presses = 0;
    int releases = 0;

    void OnPress() override { ++presses; }
    void OnRelease() override { ++releases; }
};

class TouchStage : public UiStage {
protected:
    /// A square collider, 200 pixels wide.
    SceneObject& Toy(std::string name, Vec2 worldPlace = {0, 0}, int order = 0) {
        SceneObject& toy = scene.Create(std::move(name));
        toy.transform().SetPosition(worldPlace);
        // Decides which of several toys on one spot is hit first; the higher order wins.
        toy.Add<SpriteRenderer>().sortingOrder = order;
        toy.Add<BoxCollider2D>(Vec2(2));
        return toy;
    }
};

}  // namespace nursery
