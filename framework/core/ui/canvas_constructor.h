#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace nursery {

/// Builds plain interface in code, for the services and the developer menu. A page of that menu derives from it.
class CanvasConstructor {
public:
    /// Where a new rectangle goes: its anchors, its anchored position, its size delta and its pivot.
    struct Placement {
        Vec2 anchorMin{0};
        Vec2 anchorMax{1};
        Vec2 position{0};
        Vec2 size{0};
        Vec2 pivot{0.5f};

        /// Across the parent's width, `positionY` below its top.
        static Placement OnTopEdge(float height, float positionY) {
            return {{0, 1}, {1, 1}, {0, -positionY}, {0, height}, {0.5f, 1}};
        }
    };

    /// The look and the listeners of a toggle made here.
    class ChangeToggle final : public Component {
    public:
        Ref<Image> background;
        Ref<Text> label;
        Ref<Toggle> toggle;
        Event<ChangeToggle&, bool> OnChangeEvent;

        void OnChange(bool isOn);
    };

    struct RectView {
        RectTransform& view;
        RectTransform& content;
    };

    /// Makes the page's base object, stretched over the service canvas or the given one.
    explicit CanvasConstructor(std::string nameObj);
    CanvasConstructor(std::string nameObj, RectTransform& canvasRect);

    Ref<SceneObject> baseObject;
    Ref<RectTransform> baseTran;

    /// At the top of the active scene.
    static Canvas& CreateCanvas(std::string nameObj, RenderMode mode, int sortingOrder = 0,
                                Vec2 reference = Canvas::kDefaultReference);
    /// An overlay of 700 by 700 units beneath the others.
    static RectTransform& CreateSimpleCanvas();

    static RectTransform& AddObject(std::string name, RectTransform& parent);
    static RectTransform& AddObject(std::string name, RectTransform& parent, const Placement& placement);

    /// A row or a column whose children share it equally.
    static RectTransform& AddHorizontal(RectTransform& parent);
    static RectTransform& AddHorizontal(RectTransform& parent, float height, float positionY);
    static RectTransform& AddVertical(RectTransform& parent);

    static Text& AddText(RectTransform& parent, const Placement& placement);
    static Text& AddText(RectTransform& parent, Vec2 anchorMin, Vec2 anchorMax, float height = 0);
    static Text& AddText(std::string label, RectTransform& parent, float height, float positionY);

    static Button& AddButton(RectTransform& parent, std::string label, Action onClick);
    /// `onChange` is not called for the first state.
    static Toggle& AddToggle(RectTransform& parent, std::string label, bool isOn,
                             Callback<ChangeToggle&, bool> onChange);
    /// A window that scrolls up and down.
    static RectView AddRectView(RectTransform& parent, float contentHeight);
    static InputField& AddInputField(RectTransform& parent);
};

}  // namespace nursery
