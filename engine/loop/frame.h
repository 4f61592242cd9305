#pragma once

namespace nursery {

/// One turn of the whole engine. This is the only place that knows in which order its modules run.
class Frame {
public:
    /// Everything before the picture.
    static void Update(float realSeconds);
    /// Draws into the current GL context. It changes nothing in the game, so it may be left out.
    static void Draw();
    /// Everything after the picture: routines that wait for it, destruction, saving.
    static void Finish();

    /// A whole frame that nobody sees.
    static void Step(float realSeconds) {
        Update(realSeconds);
        Finish();
    }
};

}  // namespace nursery
