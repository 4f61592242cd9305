#pragma once

#include <random>

#include "tools/drive/driver.h"

namespace nursery {

/// Seeded mischief: what a two-year-old does to a tablet. It never quits the game, and it leaves no finger down.
class Monkey {
public:
    /// It has chance of its own, so that it does not disturb the game's.
    Monkey(Driver& driver, std::uint32_t seed) : _driver(driver), _chance(seed) {}

    /// When set, it keeps off the back key and off controls with `Pause` or `Home` in their names.
    bool staysInScene = false;

    void Play(float seconds);

private:
    void Tap();
    void Mash();
    void Drag();
    void Scribble();
    void DragCutShort();
    void TwoFingers();
    void RestPalm();
    void Back();
    void SendAway();
    void Watch();

    void Press(Vec2 place, int finger);
    void Slide(Vec2 from, Vec2 to, float seconds, int finger);
    void Lift(int finger);
    void Pass(float seconds);
    Vec2 Somewhere();
    Vec2 SomeTarget();
    float Between(float low, float high);
    std::size_t Below(std::size_t count);

    Driver& _driver;
    std::mt19937 _chance;
    int _framesLeft = 0;
};

}  // namespace nursery
