#pragma once

#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace nursery {

/// Shows the strings of several keys in turn, also during a pause.
class LocalizedTextSwitcher final : public Component {
public:
    /// Real seconds for each. Unless it is above 0, nothing is shown.
    float interval = 0;
    /// The one on its own object when not set.
    Ref<Text> text;
    std::vector<std::string> keys;

    /// The id wraps round. A negative one, or having no keys, changes nothing.
    void ChangeText(int id);

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { _cycle.Stop(); }

    Routine Cycle();

    RoutineHandle _cycle;
};

/// Shows the strings of several keys in one line. It reads them when enabled and does not follow the language.
class MultipleKeyLocalizedText final : public Component {
public:
    /// The one on its own object when not set.
    Ref<Text> text;
    std::string prefix;
    std::string suffix;
    std::vector<std::string> keys;

    void Refresh() { text->text = GetLocalizedText(); }
    std::string GetLocalizedText() const;

private:
    void Wake() override;
    void OnEnable() override { Refresh(); }
};

}  // namespace nursery
