#pragma once

#include "framework/core/localization/localization_storage.h"

namespace nursery {

/// The sounds that ship with the game. A language is ready as soon as it is asked for.
class LocalizationResources final : public LocalizationStorage {
public:
    LocalizationResources();

    void InitLanguage() override;
    /// A language that is not offered is an error, and the current one is announced again.
    void InitLanguage(Language required_lang) override;
    void InitLanguageSounds(Language required_lang);
};

class InitLocalization {
public:
    /// Start-up hook: installs that storage, unless the sounds come from content bundles.
    static void Init();
};

}  // namespace nursery
