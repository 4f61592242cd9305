/*
 * Declares the component that gives the feeding scene its sounds. The scene fills in the public
 * references and volumes, and the private handlers run only through event bindings and a delayed
 * call.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nursery::aquarium {

class AquariumFeedingPurchasableItemPanel;
class JarAnimator;
class JarClickableItem;

/// The feeding scene's sounds: the bubbling tank, the voices, the jar and the fish's munching.
class AquariumFeedingAudioController final : public Component {
public:
    // Set by the scene.
    Ref<AquariumFeedingPurchasableItemPanel> _aquariumFeedingPurchasableItemPanel;
    // Must be set before Wake, which reads the jar's animator from this item's object.
    Ref<JarClickableItem> _jarClickableItem;
    // The volumes start at zero, so a sound stays silent until the scene sets its volume.
    float _bubblesVolume = 0;
    float _jarOpeningVolume = 0;
    float _jarPouringVolume = 0;
    float _jarHidingVolume = 0;
    // Seconds from the start of the pouring sound to the munch; the feeding scene sets 0.45.
    float _fishEatingDelay = 0;
    std::string _bubblesAudioClipName = "bubbles";
    std::string _startSpeakerAudioClipName = "hp-139";
    std::string _jarSpeakerAudioClipName = "hp-140";
    std::string _jarOpeningAudioClipName = "jarOpening";
    std::string _jarPouringAudioClipName = "jarPouring";
    std::string _jarHidingAudioClipName = "jarHiding";
    // One of these is picked at random for each munch, so the list must not be empty.
    std::vector<std::string> _fishEatingAudioClipNames{"fishEating1", "fishEating2",  "fishEating3",  "fishEating4",
                                                       "fishEating5", "fishEating6",  "fishEating7",  "fishEating8",
                                                       "fishEating9", "fishEating10", "fishEating11", "fishEating12"};

private:
    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SpeakAboutJar();
    void PlayJarOpening();
    void PlayJarPouring();
    void PlayFishEating();
    void PlayJarHiding();

    Ref<JarAnimator> _jarAnimator;
};

}  // namespace nursery::aquarium
