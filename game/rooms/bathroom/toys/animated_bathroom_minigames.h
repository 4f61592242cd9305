#pragma once

#include <vector>

#include "framework/services/audio/playing_sound.h"
#include "game/rooms/bathroom/bath_minigame.h"
#include "game/rooms/bathroom/bathroom_person.h"
#include "game/state/clouds/wish_cloud.h"
#include "game/state/panels/item_selection_panel.h"

namespace nursery::bathroom {

/// The child picks toys from a panel and the baby plays with each. Closing the panel ends it, which is possible once
/// a toy has been played to its end.
class AnimatedBathroomMinigames final : public BathMinigame, public IProduct {
public:
    // Set by the scene.
    Ref<ItemSelectionPanel> _bathroomGamesSelectionPanel;
    Ref<ItemSelectionPanel> _animatedGamesSelectionPanel;
    Ref<WishCloud> _wishCloud;
    float _throwAnimationDuration = 1.833f;

    void Initialize(BaseMiniGamePerson& person, int index) override;
    /// Does nothing out of turn.
    void ShowMinigame() override;

    GameProductType GetProductType() const override { return GameProductType::BathToy; }
    Sprite GetProductIcon() const override { return _minigameIcon; }

private:
    float Prompt() override;
    void Show() override;
    void OpenToyPanel(bool useTween);
    void CheckSelectedGame(int selectedGameIndex);

    void StartAnimatedGame(int gameIndex);
    void Play(const BathroomAnimatedGame& toy);
    Routine WaitForEndOfPlay();
    void ThrowToyAway(Action then);
    void StopToySounds();

    void EndGame();
    void Finish();

    Ref<BathroomPerson> _bathroomPerson;
    std::vector<BathroomAnimatedGame> _personGames;
    const BathroomAnimatedGame* _currentGame = nullptr;
    /// Its entry in the panel that it shares with the pistol.
    int _gameIndex = 0;
    /// False while a toy is being thrown away.
    bool _gameSelectionAllowed = false;
    PlayingSound _animationSound;
};

}  // namespace nursery::bathroom
