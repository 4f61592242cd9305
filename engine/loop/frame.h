#pragma once

namespace nursery {

/// One turn of the whole engine. This is the only place that knows in which order its modules run.
class Frame {
public:
    /// Everything before the picture.
    static void Update(float realSeconds);
    /// Draws into the current GL context. It changes nothing in the game but what the GPU holds: it sends what it
    /// draws that is not there yet, and frees what was let go. So it may be left out. What the game waits for, a
    /// load's pictures or a panel's, is sent in the update by the load or the keeper of those textures, to that same
    /// context, which must therefore be current for every frame wherever pictures are decoded ahead, as in the window.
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
