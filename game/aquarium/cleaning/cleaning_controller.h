/*
 * Declares the component that the scene wiring fills with links and volumes and that then runs on
 * events alone. The public fields are its inputs and have to be set before `Wake`, which derives
 * the task count from two of them. The private handlers share just the countdown and the glass
 * flag.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nursery {
class GoToSceneButton;
}  // namespace nursery

namespace nursery::DrawAndErase {
class ControllerMask;
}  // namespace nursery::DrawAndErase

namespace nursery::aquarium {

class AquariumCleaningPurchasableItemPanel;
class DuckweedSpriteRendererFadeAnimation;
class NetMovement;
class PurchasableItem;
class SkipButton;
class SnailMovement;

/// The cleaning scene's driver: it plays every sound of the scene, counts the tasks still open (each trash, each
/// duckweed and the glass), and when the last is done speaks the closing lines and moves on.
class AquariumCleaningAudioController final : public Component {
public:
    // Set by the scene.
    Ref<AquariumCleaningPurchasableItemPanel> _aquariumCleaningPurchasableItemPanel;
    // Sponges and nets are the shelf icons that get dragged, so these lists drive sounds and add
    // nothing to the task count.
    std::vector<Ref<PurchasableItem>> _spongePurchasableItems;
    std::vector<Ref<PurchasableItem>> _netPurchasableItems;
    // Its size goes into the task count, and each entry later takes one off through `Completed`. A
    // duckweed left out of it would neither count nor hold the scene open.
    std::vector<Ref<DuckweedSpriteRendererFadeAnimation>> _duckweedSpriteRendererFadeAnimations;
    Ref<NetMovement> _netMovement;
    Ref<SnailMovement> _snailMovement;
    Ref<DrawAndErase::ControllerMask> _controllerMask;
    // May stay empty, as `Leave` tests it before use.
    Ref<SkipButton> _skipButton;
    Ref<GoToSceneButton> _goToSceneButton;
    // The volumes start at 0 and get their real values from the wiring.
    float _bubblesVolume = 0;
    float _disgustVolume = 0;
    float _sandVolume = 0;
    float _throwOutVolume = 0;
    float _snailMovementVolume = 0;
    std::string _bubblesAudioClipName = "bubbles";
    std::string _spongeAudioClipName = "sponge";
    std::string _startSpeakerAudioClipName = "hp-135";
    std::string _spongeSpeakerAudioClipName = "hp-136";
    std::string _penultimateSpeakerAudioClipName = "hp-137";
    std::string _finalSpeakerAudioClipName = "hp-138";
    std::string _throwOutAudioClipName = "throwOut";
    std::string _sandAudioClipName = "sand";
    std::string _snailMovementAudioClipName = "snailMovement";
    std::string _snailEatingAudioClipName = "snailEating";
    // One name of the list is picked at random for each playing; the same goes for the disgust
    // clips.
    std::vector<std::string> _magicStarAudioClipNames{"magicStar1", "magicStar2"};
    std::vector<std::string> _disgustAudioClipNames{"disgust1", "disgust2", "disgust3", "disgust4"};

    // Zero before `Wake`, and zero again once the last task is done.
    int TaskNumber() const { return _taskNumber; }

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SpeakAboutSponge();
    // The event hands over the dragged item, which the sound does not depend on.
    void PlaySponge(PurchasableItem&);
    void StopSponge();
    void PlayDisgust(PurchasableItem&);
    void PlaySand();
    void TrashThrown();
    void PlaySnailMovement();
    void SnailArrived();
    void SnailCalledOff();
    void GlassCleaned();
    void TaskDone();
    void Leave();

    int _taskNumber = 0;
    bool _isGlassClean = false;
};

}  // namespace nursery::aquarium
