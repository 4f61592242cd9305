#pragma once

#include "framework/services/audio/audio_controller.h"

namespace nursery {

/// Free spellings of what `AudioHandler` and `AudioController` do themselves.
namespace AudioHandlerExtensions {

inline AudioHandler& Group(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(group);
}

inline AudioHandler& SetGroup(AudioHandler& handler, StreamGroup group = StreamGroup::FX) {
    return handler.Group(group);
}

inline AudioStreamContainer* Container(StreamGroup type) {
    return AudioController::GetGroup(type);
}

}  // namespace AudioHandlerExtensions

/// Questions about groups. One that does not exist is a logged error, and answers false or 0.
class Common {
public:
    static bool IsMusicLikeGroup(StreamGroup group) { return Ask(group, &AudioStreamContainer::IsMusicLike); }
    static bool IsSoloGroup(StreamGroup group) { return Ask(group, &AudioStreamContainer::Solo); }
    static float GetGroupVolume(StreamGroup group) { return AudioController::GetGroupVolume(group); }

    /// Whether the switch that covers this group, the music's or the effects', is off.
    static bool IsGroupSettingsMuted(StreamGroup group) {
        return Ask(IsMusicLikeGroup(group) ? StreamGroup::MUSIC : StreamGroup::FX, &AudioStreamContainer::IsMuted);
    }

private:
    static bool Ask(StreamGroup group, bool (AudioStreamContainer::*question)() const) {
        const AudioStreamContainer* container = AudioController::GetGroup(group);
        return container && (container->*question)();
    }
};

}  // namespace nursery
