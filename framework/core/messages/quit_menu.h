#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace nursery {

class WarningPanel;

/// Answers the back key by asking whether to quit.
class QuitMenu final : public Component {
public:
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    /// The scene's dialogs and panels that slide out, in the order they are closed. While one is out the back key
    /// closes it instead, as a parent expects of a phone: each hides its own if it is out, and says whether it did.
    std::vector<std::function<bool()>> panels;

    /// Opens the question, or closes it if it is there.
    void ShowQuitDialogue();
    void HideDialogue();

private:
    void OnEnable() override;
    void OnDisable() override;

    void KeyPressed(Key key);

    Ref<WarningPanel> panel;
};

}  // namespace nursery
