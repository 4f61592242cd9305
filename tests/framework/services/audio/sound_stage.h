#pragma once

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/services/audio/audio_controller.h"
#include "tests/support/expected_log.h"
#include "tests/support/frames.h"
#include "tests/support/tones.h"

namespace nursery {

/// Three sounds that can be told apart in the loopback output: "Low" and "Mid" last half a second, "High" five.
class SoundStage : public testing::Test {
protected:
    static constexpr float kLow = 400;
    static constexpr float kMid = 800;
    static constexpr float kHigh = 1600;
    static constexpr float kTolerance = 0.03f;

    SoundStage() {
        Audio::SetOutput(AudioOutput::Loopback);
        const auto storage = std::make_shared<ToneStorage>();
        for (const auto& clip :
             {MakeTone("Low", 0.5f, kLow), MakeTone("Mid", 0.5f, kMid), MakeTone("High", 5, kHigh)}) {
            LocalizationStorage::AddSound(clip, storage->nonlanguage_sounds);
        }
        LocalizationManager::Initialize(storage);
    }

    static float Level(float hertz) { return ToneLevel(Listen(0.2f), hertz); }

    /// A letter for each quarter of a second: the initial of the sound heard in it, or a dot.
    static std::string Score(int quarters) {
        std::string score;
        while (quarters-- > 0) {
            const auto samples = Listen(0.25f);
            const auto isHeard = [&samples](float hertz) { return ToneLevel(samples, hertz) > 0.4f; };
            score += isHeard(kLow) ? 'L' : isHeard(kMid) ? 'M' : isHeard(kHigh) ? 'H' : '.';
        }
        return score;
    }

    Action Note(const std::string& what) {
        return Unowned([this, what] { notes.push_back(what); });
    }

    Scene& scene = NewScene();
    std::vector<std::string> notes;

private:
    struct ToneStorage : LocalizationStorage {
        void InitLanguage() override { InitLanguage(Language::English); }
        void InitLanguage(Language language) override { loaded_lang = language; }
    };
};

}  // namespace nursery
