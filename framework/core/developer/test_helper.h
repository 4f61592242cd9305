#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/ui/debug_gui.h"
#include "framework/core/agents/agent_object.h"

namespace nursery {

/// The testers' overlay, above every scene: frame rate, scene and time, a slider for the time scale, and the errors
/// logged since it was switched on. Its button can be dragged out of the way.
class TestHelper final : public AgentObject<TestHelper> {
public:
    static void SetShown(bool isShown);

    int errorsCount() const { return _errorsCount; }
    const std::string& summary() const { return totalSystemInfo; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void MessageLogged(LogLevel level, std::string_view message);
    void AdVisibilityChanged(bool isVisible) { interShownCount += isVisible ? 1 : 0; }
    void SceneLoaded();

    void FollowDrag();
    void RefreshSummary();
    void DrawTimeScale();
    void DrawErrorButtons();
    void SetLogOpen(bool isOpen);

    GuiRect mainBtnRect;
    GuiRect systemInfoRect;
    // Their letters are half as high as the button.
    GuiStyle btnStyle;
    GuiStyle labelStyle;
    int _errorsCount = 0;
    int interShownCount = 0;
    int lastFPS = 0;
    double nextUpdateTime = 0;
    bool open = true;
    bool openErrorsLog = false;
    bool drag = false;
    /// From the press to the button's corner, while the button is dragged.
    Vec2 startTouch{0};
    /// Until the time scale is first changed, the sounds do not follow it.
    bool firstChange = true;
    std::string totalSystemInfo;
    std::string errorsList;
    /// The log as it was when it was opened.
    std::string errorContent;
    float scrollPosition = 0;
    double _sceneLoadTime = 0;
};

}  // namespace nursery
