#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace nursery {

/// `Overlay` is drawn over the world, needs no camera, and its world units are screen pixels. `Camera` fills the main
/// camera's view, is sorted among the sprites, and its world units are the scene's.
enum class RenderMode { Overlay, Camera };

/// Draws the graphics on and below its object, at its sorting order, and lets them be touched.
///
/// A canvas with none above it covers the screen and scales so that the reference size always fits: on a screen of
/// another shape it grows wider or taller. A canvas within another keeps its own rectangle and its root's mode; it
/// gives its part a sorting order of its own and frees it from the masks above.
class Canvas final : public Renderer, public Listed<Canvas> {
public:
    static constexpr Vec2 kDefaultReference{1778, 1000};

    /// It takes its size when added, and its children follow their anchors.
    explicit Canvas(RenderMode mode = RenderMode::Overlay, Vec2 reference = kDefaultReference);

    /// While false, touches pass through all of it.
    bool takesTouches = true;

    RectTransform& rect() const { return Get<RectTransform>(); }
    const Canvas& Root() const;
    /// Whether it and the canvases above it are enabled, and it has the camera that it may need.
    bool IsShown() const;
    /// All that are shown, from the bottom up.
    static std::vector<const Canvas*> AllShown();
    /// Screen pixels to one canvas unit.
    float ScaleFactor() const;

    /// Whether one of its elements takes touches at that point of the screen, even beneath another canvas.
    bool IsHit(Vec2 screenPoint) const;

    /// Covers the screen or the camera's view as they are now. The frame loop does this.
    void Fit() const;

    Rect Bounds() const override;
    bool IsOverlay() const override { return Root()._mode == RenderMode::Overlay; }
    void AnnounceCovers(Painter& painter) const override;
    void Draw(Painter& painter) override;

private:
    void OnAdded() override;
    void OnEnable() override { Fit(); }

    const Canvas* Outer() const;

    RenderMode _mode;
    Vec2 _reference;
};

}  // namespace nursery
