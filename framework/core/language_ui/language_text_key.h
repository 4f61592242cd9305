#pragma once

#include <string>

#include "engine/ui/text.h"
#include "framework/core/utils/enum_names.h"

namespace nursery {

/// Base of a component that keeps the text on its object in the current language.
class LanguageFollower : public Component {
public:
    virtual void Refresh() = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Shows the string of one key: `label.Add<LanguageTextKey>("play_btn")`.
class LanguageTextKey final : public LanguageFollower {
public:
    explicit LanguageTextKey(std::string key = {}) : text_key(std::move(key)) {}

    std::string text_key;
    /// For a key that the table lacks. When empty, it becomes the text that was drawn in the scene.
    std::string defaultValue;

    void Refresh() override;
};

enum class LanguageTextAlias { play_btn };
NURSERY_ENUM_NAMES(LanguageTextAlias, play_btn)

/// The older form of `LanguageTextKey`, whose key is the name of an alias.
class LanguageText final : public LanguageFollower {
public:
    using AliasNames = LanguageTextAlias;

    AliasNames alias = AliasNames::play_btn;

    void Refresh() override;
};

/// Stands for a string that the table lacks.
inline constexpr std::string_view kNoTranslation = "####";

}  // namespace nursery
