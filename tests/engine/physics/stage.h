/*
 * Sets up small scenes of boxes and trigger zones for the physics tests and records what their
 * listeners hear. A test places its objects, runs fixed steps and then compares the lines in
 * Witness with what it expects. Stays are only counted, since they come with each step and would
 * swamp the other entries.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/clock.h"
#include "engine/physics/contact_listeners.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/frames.h"

namespace nursery {

/// Writes down what it hears, as "enter Other".
struct Witness : Component, ITriggerListener, ICollisionListener {
    void OnTriggerEnter(Collider2D& other) override { Note("enter", other); }
    void OnTriggerStay(Collider2D&) override { ++stays; }
    void OnTriggerExit(Collider2D& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision2D& collision) override { Note("hit", collision.other); }
    void OnCollisionExit(const Collision2D& collision) override { Note("left", collision.other); }

    void Note(const std::string& what, Collider2D& other) {
        // Written down before react runs, because react may destroy the other object or throw.
        heard.push_back(what + " " + other.object().name());
        // Calling an empty std::function would throw, so react is optional.
        if (react) react(other);
    }

    std::vector<std::string> heard;
    int stays = 0;
    std::function<void(Collider2D&)> react;
};

class Stage : public testing::Test {
protected:
    SceneObject& Box(std::string name, Vec2 place, Vec2 size = Vec2(1)) {
        SceneObject& object = scene.Create(std::move(name));
        object.transform().SetPosition(place);
        object.Add<BoxCollider2D>(size);
        return object;
    }

    SceneObject& Zone(std::string name, Vec2 place) {
        SceneObject& object = Box(std::move(name), place);
        object.Get<Collider2D>().isTrigger = true;
        return object;
    }

    // Each frame lasts exactly one fixed step, so counts of steps and stays can be compared
    // exactly.
    static void RunSteps(int count = 1) {
        for (int i = 0; i < count; ++i) Frame::Step(Time::kFixedStep);
    }

    // The test framework builds a new fixture for each test, so each one starts in a new scene.
    Scene& scene = NewScene();
};

}  // namespace nursery
