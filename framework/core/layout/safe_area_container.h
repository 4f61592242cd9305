#pragma once

#include "engine/ui/rect_transform.h"

namespace nursery {

/// Keeps its rectangle's anchors on the part of the screen that no notch covers. Its parent must fill the screen.
class SafeAreaContainer final : public Component {
public:
    /// Keep the screen's whole width, or its whole height.
    bool ignoreX = false;
    bool ignoreY = false;

    /// In screen pixels.
    static Rect SafeArea();

    // The same in the world.
    static Vec2 MinSafeAreaWorld();
    static Vec2 MaxSafeAreaWorld();
    static Vec2 CenterSafeAreaWorld();
    static float left() { return MinSafeAreaWorld().x; }
    static float bottom() { return MinSafeAreaWorld().y; }
    static float right() { return MaxSafeAreaWorld().x; }
    static float top() { return MaxSafeAreaWorld().y; }

    /// Applies the safe area if it has changed.
    void Refresh();
    static void Refresh(RectTransform& rect, bool IgnoreX = false, bool IgnoreY = false);
    static void Refresh(Rect safeArea, RectTransform& rect, bool IgnoreX, bool IgnoreY);

private:
    void Wake() override;
    void Update() override { Refresh(); }

    Ref<RectTransform> _container;
    Rect lastSafeArea;
};

}  // namespace nursery
