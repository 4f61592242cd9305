#pragma once

#include "engine/ui/controls/toggle.h"
#include "framework/core/localization/language.h"

namespace nursery {

/// One language of the picker, on a toggle that it adds if there is none. It hides if the game lacks that language.
class LangToggle final : public Component {
public:
    explicit LangToggle(Language shown = Language::None) : lang(shown) {}

    Language lang;

    void OnValueChanged(bool enabled);

private:
    void OnAdded() override { object().GetOrAdd<Toggle>(); }
    void Wake() override;
};

}  // namespace nursery
