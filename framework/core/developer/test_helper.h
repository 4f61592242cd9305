#pragma once

#include <optional>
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
    const std::string& summary() const { return _totalSystemInfo; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    void MessageLogged(LogLevel level, std::string_view message);
    void AdVisibilityChanged(bool isVisible) { _interShownCount += isVisible ? 1 : 0; }
    void SceneLoaded();

    void FollowDrag();
    void RefreshSummary();
    void DrawTimeScale();
    void DrawErrorButtons();
    void SetLogOpen(bool isOpen);

    GuiRect _mainBtnRect;
    GuiStyle _style;
    std::optional<Vec2> _dragOffset;
    bool _open = true;
    bool _openErrorsLog = false;
    bool _hasChangedTimeScale = false;

    int _errorsCount = 0;
    std::string _errorsList;
    float _scrollPosition = 0;

    int _interShownCount = 0;
    int _lastFPS = 0;
    double _nextUpdateTime = 0;
    double _sceneLoadTime = 0;
    std::string _totalSystemInfo;
};

}  // namespace nursery
