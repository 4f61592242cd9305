#pragma once

namespace nursery {

/// Something in a scene that waits for what it needs before a part of the scene shows, such as a panel that is to
/// open on pictures that a thread is still decoding. A change of scene keeps the screen dark, once its scene has
/// loaded, while anything waits, so that the scene is first seen whole; and as it begins to leave a scene it has all
/// that waits there give up, so that nothing opens while the screen darkens.
class Awaiting {
public:
    static bool IsAnyWaiting();
    /// Has each that waits give up, and stop waiting.
    static void GiveUpAll();

    Awaiting(const Awaiting&) = delete;
    Awaiting& operator=(const Awaiting&) = delete;

protected:
    Awaiting() = default;
    ~Awaiting() { StopWaiting(); }

    /// It waits from this until `StopWaiting`, `GiveUp` or its end; asked again, it goes on waiting.
    void BeginWaiting();
    void StopWaiting();
    /// Drops what waits, which then never runs.
    virtual void GiveUp() = 0;
};

}  // namespace nursery
