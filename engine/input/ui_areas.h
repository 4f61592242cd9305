#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace nursery {

/// A rectangle that may be turned or scaled on its way to the screen.
class ScreenShape {
public:
    ScreenShape(const Rect& rect, const Affine& toScreen);

    /// Never true for a shape without an area.
    bool Contains(Vec2 screenPoint) const;
    /// The upright box round it.
    const Rect& Box() const { return _box; }

private:
    Rect _rect;
    Affine _fromScreen;
    Rect _box;
};

/// The parts of the interface that take touches at one moment, from the bottom up. The canvases fill it in.
class UiAreas {
public:
    static constexpr int kUnclipped = -1;

    struct Area {
        SceneObject* object;
        ScreenShape shape;
        int clip;
        bool isOverlay;
    };

    /// Names the function that adds all there is. Until then there is no interface.
    static void SetSource(void (*source)(UiAreas&));
    /// The interface as it is now. Not to be kept while objects may be destroyed.
    static UiAreas Current();

    void Add(SceneObject& object, const ScreenShape& shape, bool isOverlay);
    /// Areas added until the matching `PopClip` count only inside the shape, or if inverted only outside it.
    void PushClip(const ScreenShape& shape, bool isInverted);
    void PopClip();

    const std::vector<Area>& All() const { return _areas; }
    bool Contains(const Area& area, Vec2 screenPoint) const;
    /// The box round what its masks leave of an area.
    Rect VisibleBox(const Area& area) const;
    /// Null where there is none.
    const Area* TopAt(Vec2 screenPoint) const;

private:
    struct Clip {
        ScreenShape shape;
        bool isInverted;
        int outer;
    };

    std::vector<Area> _areas;
    std::vector<Clip> _clips;
    int _clip = kUnclipped;
};

}  // namespace nursery
