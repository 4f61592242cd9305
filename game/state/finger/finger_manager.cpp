/*
 * Lends hands to tutorials from one shared pool, reusing a free one before making another. `Init`
 * must come first, as it finds the template from which hands are made. The pool also lists
 * tutorials so that they can be stopped together.
 */
#include "game/state/finger/finger_manager.h"

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "framework/core/agents/templates.h"
#include "game/state/finger/finger_tutorial.h"
#include "game/state/finger/finger_utils.h"
#include "game/state/hints/hands.h"

namespace nursery {
namespace {

using Quv_Tutorials::Finger;
using Quv_Tutorials::FingerTutorial;
using Quv_Tutorials::FingerUtils;

struct FingerPool {
    bool _isInited = false;
    Template fingerPrefab;
    std::vector<Ref<Finger>> fingerList;
    std::vector<Ref<FingerTutorial>> allTutorials;
};

FingerPool& ThePool() {
    return Immortal<FingerPool>();
}

Ref<Finger> CreateNewFinger() {
    if (!ThePool().fingerPrefab) {
        Log::Error("There is no template \"{}\"", FingerManager::PREFAB_PATH);
        return nullptr;
    }
    auto& finger = Instantiate("Finger", ThePool().fingerPrefab).Get<Finger>();
    // Starts the new hand hidden and free; `GetAvaliableFinger` then takes it like a reused one.
    finger.Release();
    return ThePool().fingerList.emplace_back(finger);
}

}  // namespace

void FingerManager::Init() {
    if (std::exchange(ThePool()._isInited, true)) return;
    ThePool().fingerPrefab = Templates::Find(PREFAB_PATH);
    FingerUtils::Init(kHandRig);
}

Ref<Finger> FingerManager::GetAvaliableFinger() {
    auto& fingers = ThePool().fingerList;
    // Hands die with their scene, so dead references go before the search below looks into them.
    std::erase_if(fingers, [](const Ref<Finger>& finger) { return !finger; });
    const auto free = std::ranges::find_if(fingers, [](const Ref<Finger>& finger) { return finger->isAvaliable(); });
    const Ref<Finger> finger = free != fingers.end() ? *free : CreateNewFinger();
    if (finger) finger->Occupy();
    return finger;
}

void FingerManager::Add(FingerTutorial& tutorial) {
    ThePool().allTutorials.emplace_back(tutorial);
}

void FingerManager::KillAll() {
    // The list is emptied before the loop, so a tutorial added during a `Stop` goes into the new
    // list and does not disturb this one.
    for (const Ref<FingerTutorial>& tutorial : std::exchange(ThePool().allTutorials, {})) {
        if (tutorial) tutorial->Stop();
    }
}

}  // namespace nursery
