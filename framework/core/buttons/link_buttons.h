#pragma once

#include <string>

#include "framework/core/buttons/pointer_click.h"

namespace nursery {

/// Opens a web page in the system's browser. An empty address opens nothing.
class OpenURL final : public PointerClickBase {
public:
    std::string URL;
    std::string overrideForIOS;

    void Click(const PointerEvent&) override;
};

/// Opens the privacy policy or the terms of use, and hides itself when the settings name no such page.
class OpenPolicyURL final : public PointerClickBase {
public:
    bool openTermsOfUse = false;

    std::string GetURL() const;
    void Click(const PointerEvent&) override;

private:
    void Start() override;
};

}  // namespace nursery
