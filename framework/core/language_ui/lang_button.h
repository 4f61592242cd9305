#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization/language.h"

namespace nursery {

/// Shows the current language's flag on its object's image, and its name beside it.
class LangButton final : public Component {
public:
    // Set by the scene.
    /// Each sprite is named after its language, in any letter case.
    std::vector<Sprite> lang_array;
    /// Hidden when there is no language to choose. May be empty.
    Ref<SceneObject> parentSettings;
    /// May be empty.
    Ref<Text> language_text;

    void SetSprite(Language lang);
    /// Empty, with an error, for a language without a flag.
    Sprite GetLangSprite(Language lang) const;
    /// "Language: ..." as that language says it.
    static std::string GetLangText(Language lang);
    Image& GetButtonImage() const { return Get<Image>(); }
    void ParseIcons();

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::map<Language, std::size_t> lang_icons;
};

}  // namespace nursery
