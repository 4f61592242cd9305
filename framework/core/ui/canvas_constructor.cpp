/*
 * Builds interface objects in code, each under a parent that the caller names. The helpers stack
 * up: AddObject makes a rectangle, Place positions it, AddBox gives it a coloured image, and the
 * controls add their behaviour to that same object and a label beneath it. Controls, rows and
 * columns made without a placement rely on the caller or a layout group around them for their
 * position and size. The static methods keep no state; an instance merely holds the base object of
 * its page.
 */
#include "framework/core/ui/canvas_constructor.h"

#include "engine/scene/scene_manager.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/mask.h"
#include "framework/core/agents/service_container.h"

namespace nursery {

namespace {

constexpr Color kControlColor = Color::Hex(0xbec8c8);
constexpr Color kOnColor = Color::Hex(0x96dca0);
constexpr Color kOffColor = Color::Hex(0xd7a0a0);
constexpr Color kViewColor{0.8f, 0.8f, 0.8f, 0.3f};
constexpr Color kTextColor{0, 0, 0, 1};

constexpr int kSimpleCanvasOrder = -500;
constexpr Vec2 kSimpleCanvasReference{700, 700};
constexpr float kRowSpacing = 10;
constexpr float kRowMargin = 5;

// The size is added to the span of the anchors: with anchors from 0 to 1 and size 0 the rectangle
// fills its parent, while with equal anchors the size is the whole extent.
void Place(RectTransform& rect, const CanvasConstructor::Placement& placement) {
    rect.SetPivot(placement.pivot);
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
}

RectTransform& AddBox(std::string name, RectTransform& parent, Color color) {
    return CanvasConstructor::AddObject(std::move(name), parent).object().Add<Image>(color).rect();
}

// Anchors from 0 to 1 and no extra height stretch the text over the whole control.
Text& AddLabel(RectTransform& control, std::string label) {
    Text& text = CanvasConstructor::AddText(control, Vec2(0), Vec2(1));
    text.text = std::move(label);
    return text;
}

}  // namespace

CanvasConstructor::CanvasConstructor(std::string nameObj)
    : CanvasConstructor(std::move(nameObj), ServiceContainer::canvas()) {}

// The empty braces stand for a default Placement, which stretches the base object over the canvas.
// They also pick the overload that places the rectangle; the one with two arguments leaves it as
// AddRect made it.
CanvasConstructor::CanvasConstructor(std::string nameObj, RectTransform& canvasRect)
    : baseTran(AddObject(std::move(nameObj), canvasRect, {})) {
    baseObject = baseTran->object();
}

Canvas& CanvasConstructor::CreateCanvas(std::string nameObj, RenderMode mode, int sortingOrder, Vec2 reference) {
    auto& canvas = SceneManager::Active().Create(std::move(nameObj)).Add<Canvas>(mode, reference);
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

RectTransform& CanvasConstructor::CreateSimpleCanvas() {
    // The order of -500 puts it below canvases that keep the default order of 0.
    return CreateCanvas("SimpleCanvas", RenderMode::Overlay, kSimpleCanvasOrder, kSimpleCanvasReference).rect();
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent) {
    return AddRect(parent.object(), std::move(name));
}

RectTransform& CanvasConstructor::AddObject(std::string name, RectTransform& parent, const Placement& placement) {
    RectTransform& rect = AddObject(std::move(name), parent);
    Place(rect, placement);
    return rect;
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent) {
    auto& row = AddObject("Horizontal", parent).object().Add<HorizontalLayoutGroup>();
    row.spacing = kRowSpacing;
    row.padding = Padding::All(kRowMargin);
    row.stretchChildren = true;
    return row.rect();
}

RectTransform& CanvasConstructor::AddHorizontal(RectTransform& parent, float height, float positionY) {
    RectTransform& row = AddHorizontal(parent);
    // A height of 40 at position 10 gives size {0, 40} and anchored position {0, -10}: the row
    // starts 10 below the parent's top and ends 50 below it.
    Place(row, Placement::OnTopEdge(height, positionY));
    return row;
}

// Unlike a row, a column sets no spacing or padding of its own.
RectTransform& CanvasConstructor::AddVertical(RectTransform& parent) {
    auto& column = AddObject("Vertical", parent).object().Add<VerticalLayoutGroup>();
    column.stretchChildren = true;
    return column.rect();
}

Text& CanvasConstructor::AddText(RectTransform& parent, const Placement& placement) {
    auto& text = AddObject("Text", parent, placement).object().Add<Text>();
    text.style.bestFit = true;
    text.color = kTextColor;
    return text;
}

// The height comes on top of what the anchors span. With both y anchors equal it is the full
// height; with anchors from 0 to 1, a height of -10 leaves the text 10 shorter than its parent.
Text& CanvasConstructor::AddText(RectTransform& parent, Vec2 anchorMin, Vec2 anchorMax, float height) {
    return AddText(parent, {.anchorMin = anchorMin, .anchorMax = anchorMax, .size = {0, height}});
}

Text& CanvasConstructor::AddText(std::string label, RectTransform& parent, float height, float positionY) {
    Text& text = AddText(parent, Placement::OnTopEdge(height, positionY));
    text.text = std::move(label);
    return text;
}

Button& CanvasConstructor::AddButton(RectTransform& parent, std::string label, Action onClick) {
    auto& button = AddBox("Button", parent, kControlColor).object().Add<Button>();
    AddLabel(button.rect(), std::move(label));
    button.OnClick += std::move(onClick);
    return button;
}

// The order of the steps matters. The flag is made before the label, so that the text is drawn
// over it, and the references are filled in before OnChange uses them.
Toggle& CanvasConstructor::AddToggle(RectTransform& parent, std::string label, bool isOn,
                                     Callback<ChangeToggle&, bool> onChange) {
    auto& toggle = AddBox("Toggle", parent, kControlColor).object().Add<Toggle>();
    auto& state = toggle.object().Add<ChangeToggle>();
    state.background = AddObject("Flag", toggle.rect(), {}).object().Add<Image>(kOffColor);
    state.label = AddLabel(toggle.rect(), std::move(label));
    state.toggle = toggle;
    // Set before the listener is attached, so the first state reaches OnChange once, through the
    // direct call below.
    toggle.SetOn(isOn);
    toggle.OnValueChanged += Bind(state, &ChangeToggle::OnChange);
    state.OnChange(isOn);
    // Attached last, after the first state has been shown, which is why the caller does not hear
    // of that one.
    state.OnChangeEvent += std::move(onChange);
    return toggle;
}

// The flag covers half of the toggle: the left half, 0 to 0.5, when on, and the right half, 0.5 to
// 1, when off. The event comes last, so a listener finds the new look in place and may change the
// label or the colour through the reference it gets.
void CanvasConstructor::ChangeToggle::OnChange(bool isOn) {
    const float left = isOn ? 0.0f : 0.5f;
    background->rect().SetAnchors({left, 0}, {left + 0.5f, 1});
    background->color = isOn ? kOnColor : kOffColor;
    OnChangeEvent.Raise(*this, isOn);
}

// The content hangs from the top edge of the view, so its beginning shows first and whatever is
// taller than the view runs out below, where the mask cuts it off.
CanvasConstructor::RectView CanvasConstructor::AddRectView(RectTransform& parent, float contentHeight) {
    RectTransform& view = AddBox("RectView", parent, kViewColor);
    view.SetPivot({0.5f, 1});
    view.object().Add<Mask>();
    RectTransform& content = AddObject("Content", view, Placement::OnTopEdge(contentHeight, 0));
    view.object().Add<ScrollView>().content = content;
    return {view, content};
}

InputField& CanvasConstructor::AddInputField(RectTransform& parent) {
    auto& field = AddBox("InputField", parent, kWhite).object().Add<InputField>();
    field.textComponent = AddLabel(field.rect(), "");
    // Typed text must appear as it was entered, not be read as markup.
    field.textComponent->style.richText = false;
    return field;
}

}  // namespace nursery
