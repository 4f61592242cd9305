#pragma once

#include "framework/core/buttons/toggle_button.h"

namespace nursery {

class AudioStreamContainer;

/// A switch of a settings panel. A toggle that is on means that the thing is off: muted, or not vibrating.
/// `Sounds` and `Vibro` are saved; the switches of single groups last for the run.
class AudioToggle final : public ToggleButton {
public:
    enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

    // Set by the scene.
    Toggles ToggleType = Toggles::Sounds;

private:
    void Wake() override;
    void OnEnable() override;
    void OnValueChanged(bool val) override;

    bool IsOffered() const;
    bool IsSwitchedOff() const;
    /// Null unless this is the switch of one group.
    AudioStreamContainer* Group() const;

    bool _isActive = false;
};

}  // namespace nursery
