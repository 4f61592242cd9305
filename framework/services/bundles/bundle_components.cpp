/*
 * Connects scene objects to the bundles of BundlesManager. Wake decides first whether a component
 * stays, and only then does Init run. The progress classes poll their bundle in Update, whereas
 * the language button and the image also react to localization events, from which they unsubscribe
 * in OnDestroy and OnDisable.
 */
#include "framework/services/bundles/bundle_components.h"

#include <cmath>

#include "framework/core/language_ui/lang_button.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/settings/quv_settings.h"
#include "framework/core/timing/next_frame_call.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"

namespace nursery {

namespace {

constexpr Color kWaitingTint{0.5f, 0.5f, 0.5f, 1};
constexpr Color kReadyTint{1, 1, 1, 1};
constexpr float kPercent = 100;

LocalizationBundles* BundleStorage() {
    // Null when the localization storage is of another kind, so callers must test it.
    return dynamic_cast<LocalizationBundles*>(LocalizationManager::storage());
}

}  // namespace

void BundleBehaviour::Wake() {
    if (QuvSettings::AllowedAssetBundles()) {
        Init();
    } else {
        DestroyComponent();
    }
}

void BundleLoadingProgress::Init() {
    managedBundle = &BundlesManager::GetBundle(bundle);
}

void BundleLoadingProgress::Update() {
    if (!managedBundle) return;
    const float value = managedBundle->progress();
    // lastValue starts at 0, so nothing is drawn before the first progress. The test also keeps a
    // bundle that stays at 1 from calling OnDone every frame.
    if (value == lastValue) return;
    if (progress) progress->fillAmount = value;
    if (percent) {
        // Cut down to a whole number, so 0.376 shows "37%" and 0.999 still "99%".
        percent->text = value == 1 ? " " : fmt::format("{}%", static_cast<int>(std::trunc(value * kPercent)));
    }
    // Put off to the next frame, so the full image is set before an OnDone that hides it.
    if (value == 1) NextFrameCall::Add(Bind(this, [this] { OnDone(); }));
    lastValue = value;
}

void LanguageBundleProgress::Init() {
    // Without the base call managedBundle would stay null and Update would return at once.
    BundleLoadingProgress::Init();
    langButton = Find<LangButton>();
    if (!progress) progress = object().FindInChildren<Image>();
    if (progress) progress->SetEnabled(false);
    if (!percent) percent = object().FindInChildren<Text>();
}

void LanguageBundleProgress::Start() {
    if (auto* storage = BundleStorage())
        storage->OnTargetChanged() += Bind(this, &LanguageBundleProgress::OnTargetChanged);
}

void LanguageBundleProgress::OnDestroy() {
    if (auto* storage = BundleStorage())
        storage->OnTargetChanged() -= Bind(this, &LanguageBundleProgress::OnTargetChanged);
}

void LanguageBundleProgress::OnTargetChanged(Language target) {
    if (langButton) langButton->GetButtonImage().color = kWaitingTint;
    if (progress) {
        progress->SetEnabled(true);
        if (langButton) progress->sprite = langButton->GetLangSprite(target);
    }
    // The tracking is done in Update, so the component has to be enabled along with its image.
    SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
    if (langButton) langButton->GetButtonImage().color = kReadyTint;
    if (progress) {
        progress->sprite = Sprite();
        progress->SetEnabled(false);
    }
}

bool ImageFromBundle::IsLocalized() const {
    // The range is tested first, so an index outside it counts as not localized and does not reach
    // GetBundle here.
    return bundle >= 0 && bundle < BundlesManager::CountBundles() && BundlesManager::GetBundle(bundle).localized;
}

void ImageFromBundle::OnEnable() {
    // Also reached by a component that is about to remove itself.
    if (!QuvSettings::AllowedAssetBundles()) return;
    Refresh();
    if (IsLocalized()) LocalizationManager::OnLanguageLoaded() += Bind(this, &ImageFromBundle::Refresh);
}

void ImageFromBundle::OnDisable() {
    // Repeats the conditions of OnEnable, since only under them was the handler added.
    if (QuvSettings::AllowedAssetBundles() && IsLocalized())
        LocalizationManager::OnLanguageLoaded() -= Bind(this, &ImageFromBundle::Refresh);
}

void ImageFromBundle::Refresh(Language /*any_lang*/) {
    Sprite sprite;
    // A sprite that is not found leaves the image with the one it has.
    if (BundlesManager::GetBundle(bundle).TryLoadAsset(sprite_name, sprite)) Get<Image>().sprite = sprite;
}

void UpdateAssetBundlesButton::OnPointerClick(const PointerEvent& /*event*/) {
    if (!valid) return;
    // Cleared before the reload starts, so a second click during it does nothing. It is false
    // until Init, which Wake skips while bundles are off.
    valid = false;
    BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace nursery
