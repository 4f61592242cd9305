#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "framework/core/localization/language.h"

namespace nursery {

/// The rating dialogue's logic. One positive rating, two negative ones or three closes end it for good. It shows only
/// on a phone.
class RateMeModule {
public:
    enum class DialogState {
        Hide,
        /// As a scene of its own, reached through the offer.
        ShowWithScene,
        /// As a template over the current scene.
        ShowPrefabOnly,
    };

    /// The invitation's voice, and the key of its text.
    static constexpr char audioFileQuvName[] = "quv_rateme_dialogue";
    static constexpr char prefCloseCountKey[] = "RateMeModule:closed";
    static constexpr char prefNegativeCountKey[] = "RateMeModule:negative";
    static constexpr char prefPositiveCountKey[] = "RateMeModule:positive";
    static constexpr char resourcesFolderName[] = "RateMeModuleRes/";
    static constexpr char kPrefabPath[] = "RateMeModuleRes/RateMeCanvas";
    static constexpr int blockDialogAfterNegativeReviewLimit = 2;
    static constexpr int blockDialogAfterCloseLimit = 3;

    /// The rating chosen in the open dialogue.
    static inline bool positive = false;
    /// Raised with the rating when the dialogue is done.
    static Event<bool>& OnCloseDialogue();

    // These two tell whether they showed the dialogue.
    static bool ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene);
    static bool SetDialogueState(DialogState state);
    static bool IsVisible();
    /// At that game time.
    static bool CanShow(double time);
    /// False once a limit has been reached.
    static bool IsValidEvaluation();
    static bool IsOnline();
    /// Seconds for which `ShowDialogue` refuses after the dialogue hid.
    static void SetInterval(float delay);
    static void SetIntervalNotScene(float delay) { SetInterval(delay); }

    static void LoadPrefab();
    static void PlaySound(bool play);
    static void RateApplication();
    static void SaveCountForKey(std::string_view key, int value);

    // The invitation in the current language: from the game's own tables, else from the module's resources.
    static std::string GetLocalisedText(std::string_view localizedTextKey = {});
    static AudioClipPtr GetLocalisedAudio();
    static bool TryGetLocalisedAudio(AudioClipPtr& clip);
    static AudioClipPtr LoadAudioFromResources(Language language);

    // The dialogue's events. While it is hidden, as during its closing fade, the first three do nothing.
    static void OnRateStarClicked(bool isPositive, float x);
    static void OnRateButtonClicked();
    static void OnDialogClosed();
    static void OnReviewCompleted();
};

}  // namespace nursery
