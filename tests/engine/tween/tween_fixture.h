/*
 * Gives each tween test a fresh scene, an object to move and a `log` that callbacks write words
 * into.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/tween/tween.h"
#include "tests/support/frames.h"

namespace nursery {

class TweenFixture : public testing::Test {
protected:
    /// A callback that writes the word into `log`.
    Action Note(std::string word) {
        return Unowned([this, word] { log += word + " "; });
    }
    Callback<int> NoteNumber() {
        return Unowned([this](int number) { log += std::to_string(number) + " "; });
    }
    float X() const { return toy.LocalPosition().x; }
    float Y() const { return toy.LocalPosition().y; }

    static constexpr float kClose = 1e-3f;

    // Must stay above `toy`, which is created from it: members are initialised in the order of
    // declaration.
    Scene& scene = NewScene();
    Transform& toy = scene.Create("Toy").transform();
    std::string log;
};

}  // namespace nursery
