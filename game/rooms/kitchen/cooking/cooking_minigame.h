#pragma once

#include "game/rooms/kitchen/cooking/food_constructor.h"
#include "game/rooms/kitchen/stop_marks.h"
#include "game/state/minigames/base_mini_game.h"

namespace nursery::kitchen {

/// What tells one kind of cooking from another, apart from its ending.
struct Recipe {
    GameProductType product;
    std::string buttonHint;
    std::string wishVoice;
    std::string chooseVoice;
    std::string shakeVoice;
    std::string idleClip;
    float loadingSeconds;
    std::string tapSound;
    float tapVolume = 1;
    /// Whether the effects fall silent whenever the shaking pauses.
    bool isSilentAtRest = true;
};

/// Milk, juice and porridge are all made this way: the child picks a taste, watches it go in, and taps four times.
/// Each tap plays the clip "Shake" on to its next stop mark. It sits on the object of the cooking rig, and never
/// reports finished: the minigame that it hands over to does.
class CookingMinigame : public BaseMiniGame, public IProductSelectableMinigame {
public:
    // Set by the scene.
    Ref<FoodConstructor> _foodConstructor;
    Ref<Button> _shakeButton;
    std::vector<Ref<SceneObject>> _finalParticles;
    Ref<Transform> _finalParticlesPosition;
    float _timeSwipe = 4;

    void Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) override;
    void BeginMinigameSelection() override;
    void ShowMinigame() override;

    void SetMinigameProductsPanel(ItemSelectionPanel& panelToSet) override { _tastesSelectionPanel = panelToSet; }

protected:
    static constexpr int kLastMark = stop_marks::kLastMark;

    explicit CookingMinigame(Recipe recipe) : _recipe(std::move(recipe)) {}

    /// The rig has just been shown, idle.
    virtual void SetOut() {}
    /// Plays the chosen taste going in.
    virtual void Load() = 0;
    virtual void Loaded() {}
    /// A tap was taken; `_state` is still the mark that it starts from.
    virtual void Shaken() {}
    virtual void ReachLastMark() {}
    /// Whether to say "keep going" at the first mark. By default, unless someone is talking.
    virtual bool MayEncourage() const;
    virtual void State_Event(const TrackEntry& entry, const std::string& name);

    /// The one that was chosen.
    virtual const FoodConstructorSkin& Taste() const = 0;
    std::size_t TasteIndex() const { return _tasteIndex; }
    void PlaySoundLater(std::string sound, float delay);
    void ShowFinalParticle(float delay);
    /// Takes the rig and the tray of ingredients away, which ends its turn.
    void ClearTable();

    Ref<Skeleton> _makingAnimation;
    /// The last stop mark that was reached.
    int _state = 0;

private:
    void Update() override;

    void BouncePanel() const;
    void TasteSelectHandler(int tasteIndex);
    Routine LoadTaste();
    void ShakeObject();
    void PauseShaking();
    void AllowClick(bool isAllowed);

    Recipe _recipe;
    Ref<ItemSelectionPanel> _tastesSelectionPanel;
    std::size_t _tasteIndex = 0;
    bool _isMinigameSelected = false;
    bool _isShakingBegin = false;
    bool _allowClick = false;
    /// What is left of `_timeSwipe` since the last tap.
    float _curentTime = 0;
};

/// Cooking whose tastes are of their own kind, with what that kind needs beyond the skin.
template <class Skin>
class CookingOf : public CookingMinigame {
public:
    // Set by the scene.
    std::vector<Skin> _availableTastes;

    std::vector<std::reference_wrapper<const FoodConstructorSkin>> GetProducts() const override {
        return {_availableTastes.begin(), _availableTastes.end()};
    }

protected:
    using CookingMinigame::CookingMinigame;

    const Skin& Taste() const override { return _availableTastes.at(TasteIndex()); }
};

}  // namespace nursery::kitchen
