/*
 * Builds a code prompt from two siblings on one canvas: the gate with its input field and buttons,
 * and a pad of keys that edit the same field. `Open` stores the password, callback and return
 * scene before it adds the controls that use them. A match hands the return scene to the callback,
 * while cancelling destroys the canvas or loads that scene.
 */
#include "framework/core/developer/access_gate_window.h"

#include "engine/core/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_group.h"

namespace nursery {

namespace {

constexpr CanvasConstructor::Placement kGatePlace{.anchorMin{0.2f, 0.25f}, .anchorMax{0.8f, 0.65f}};
// The keys start at 0.67 of the canvas height and the gate ends at 0.65, which leaves a gap of
// 0.02 between their anchors.
constexpr CanvasConstructor::Placement kKeysPlace{.anchorMin{0.2f, 0.67f}, .anchorMax{0.8f, 0.92f}};
constexpr float kSpacing = 10;

}  // namespace

AccessGateWindow& AccessGateWindow::Open(std::string password, Success OnSuccess, std::string sceneOnCancel,
                                         bool destroyWindowOnSuccses) {
    RectTransform& canvas = CanvasConstructor::CreateSimpleCanvas();
    RectTransform& base = CanvasConstructor::AddObject("AccessGate", canvas, kGatePlace);
    auto& gate = base.object().Add<AccessGateWindow>();
    gate.targetValue = std::move(password);
    gate.OnSuccess = std::move(OnSuccess);
    gate.returnToSceneOnCancel = std::move(sceneOnCancel);
    gate.destroyWindowOnSuccses = destroyWindowOnSuccses;
    gate.AddControls(base);
    gate.AddDigitKeys(canvas);
    return gate;
}

void AccessGateWindow::AddControls(RectTransform& gate) {
    auto& column = object().Add<VerticalLayoutGroup>();
    column.spacing = kSpacing;
    column.stretchChildren = true;

    passwordInput = CanvasConstructor::AddInputField(gate);
    passwordInput->contentType = InputField::ContentType::Pin;
    passwordInput->Focus();
    CanvasConstructor::AddButton(gate, "Enter", Bind(this, &AccessGateWindow::CheckValidPassword));
    CanvasConstructor::AddButton(gate, "Cancel", Bind(this, &AccessGateWindow::CancelGate));
}

// A touch screen may have no keyboard.
void AccessGateWindow::AddDigitKeys(RectTransform& canvas) {
    RectTransform& keys = CanvasConstructor::AddObject("Keys", canvas, kKeysPlace);
    auto& rows = keys.object().Add<VerticalLayoutGroup>();
    rows.stretchChildren = true;

    // Declared outside the loop so that the erase key can join the last row, after 7, 8, 9 and 0.
    Ref<RectTransform> row;
    for (const std::string_view digits : {"123456", "7890"}) {
        row = CanvasConstructor::AddHorizontal(keys);
        for (const char digit : digits) {
            // The digit is captured by value, because the loop variable is gone by the time a key
            // is pressed.
            CanvasConstructor::AddButton(*row, {digit}, Bind(this, [this, digit] { Type(digit); }));
        }
    }
    CanvasConstructor::AddButton(*row, "<", Bind(this, &AccessGateWindow::Erase));
}

void AccessGateWindow::Erase() {
    std::string typed = passwordInput->Value();
    // `pop_back` on an empty string is undefined behaviour.
    if (!typed.empty()) typed.pop_back();
    passwordInput->SetValue(typed);
}

void AccessGateWindow::CheckValidPassword() {
    // An empty password is refused before the comparison, as an untouched field would match it.
    if (!OnSuccess || targetValue.empty() || passwordInput->Value() != targetValue) return;
    if (destroyWindowOnSuccses) DestroyWindow();
    OnSuccess(returnToSceneOnCancel);
}

void AccessGateWindow::CancelGate() {
    if (returnToSceneOnCancel.empty()) {
        DestroyWindow();
    } else {
        ReturnToScene(*object().parent(), returnToSceneOnCancel);
    }
}

void AccessGateWindow::DestroyWindow() {
    // The parent is the canvas made by `Open`, so the keys beside the gate go as well.
    object().parent()->Destroy();
}

void ReturnToScene(SceneObject& canvas, const std::string& scene) {
    if (SceneManager::LoadAsync(scene)) {
        // Set only once loading has begun: after a failure the controls still work, and the user
        // can try again.
        canvas.GetOrAdd<CanvasGroup>().interactable = false;
    } else {
        Log::Error("The developer menu cannot return to the scene '{}'", scene);
    }
}

}  // namespace nursery
