#pragma once

#include <string>

#include "framework/core/ui/canvas_constructor.h"

namespace nursery {

/// Asks for a code of digits, typed on the keyboard or on its own keys. A wrong code shows nothing.
class AccessGateWindow final : public Component {
public:
    /// Is given the scene to return to.
    using Success = Callback<const std::string&>;

    /// Builds the gate on a canvas of its own in the active scene. An empty password lets nobody in.
    static AccessGateWindow& Open(std::string password, Success OnSuccess, std::string sceneOnCancel = {},
                                  bool destroyWindowOnSuccses = true);

    void CheckValidPassword();
    /// Loads the scene to return to, without a transition; with none, just closes.
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }
    void DestroyWindow();

private:
    void AddControls(RectTransform& gate);
    void AddDigitKeys(RectTransform& canvas);
    void Type(char digit) { passwordInput->SetValue(passwordInput->Value() + digit); }
    void Erase();

    Success OnSuccess;
    Ref<InputField> passwordInput;
    std::string targetValue;
    bool destroyWindowOnSuccses = true;
    std::string returnToSceneOnCancel;
};

using AccessWindow = AccessGateWindow;

/// Leaves the developer menu for a scene, without a transition. Its controls are dead from then on.
void ReturnToScene(SceneObject& canvas, const std::string& scene);

}  // namespace nursery
