#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/localization/language.h"

namespace nursery {

class LangButton;
class ManagedBundle;

/// Base of the scene components that show content bundles. While bundle storage is off each removes itself.
class BundleBehaviour : public Component {
protected:
    virtual void Init() = 0;

private:
    void Wake() override;
};

/// Fills an image and writes a percentage as a bundle downloads; at the end the text is a blank.
class BundleLoadingProgress : public BundleBehaviour {
public:
    // Set by the scene.
    int bundle = 0;
    /// Either may be empty.
    Ref<Image> progress;
    Ref<Text> percent;

protected:
    void Init() override;
    void Update() override;
    virtual void OnDone() {}

    ManagedBundle* managedBundle = nullptr;
    float lastValue = 0;
};

/// On a language button: greys it and shows the chosen language's flag while that language's sounds download.
class LanguageBundleProgress final : public BundleLoadingProgress {
protected:
    void Init() override;
    void OnDone() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnTargetChanged(Language target);

    Ref<LangButton> langButton;
};

/// Shows a sprite of a bundle, and follows the language for a localized bundle.
class ImageFromBundle final : public BundleBehaviour {
public:
    // Set by the scene.
    std::string sprite_name;
    int bundle = 0;

    void Refresh(Language any_lang = Language::None);

protected:
    void Init() override {}

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsLocalized() const;
};

/// Fetches a new manifest and loads everything again, once in the life of the button.
class UpdateAssetBundlesButton final : public BundleBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Init() override { valid = true; }

private:
    bool valid = false;
};

}  // namespace nursery
