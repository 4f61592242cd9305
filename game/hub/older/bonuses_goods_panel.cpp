#include "game/hub/older/bonuses_goods_panel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/services/audio/audio_controller.h"
#include "game/hub/older/selection_menu_ctrl.h"
#include "game/state/record/progress.h"

namespace nursery::hub {
namespace {

constexpr float kVshooohVolume = 2;
constexpr float kBlestkiVolume = 0.8f;

std::size_t IndexOf(GroupToys group) {
    return static_cast<std::size_t>(group);
}

int& Occupancy(GroupToys group) {
    return Progress::game().OccupancyBonusArrays.at(IndexOf(group));
}

/// The items of the group that are still to be given, never the first.
std::vector<std::size_t> ItemsLeft(GroupToys group) {
    // The stored flags may be longer than the group; only its own items count.
    const std::vector<bool>& flags = Progress::prices().groups.at(IndexOf(group)).unlocked;
    std::vector<std::size_t> left;
    for (std::size_t item = 1; item < kGoodsGroups.at(IndexOf(group)).count; ++item) {
        if (!flags.at(item)) left.push_back(item);
    }
    return left;
}

}  // namespace

void BonusesGoodsPanel::Start() {
    isBtnGeneratorOpen = true;
    animGoods = assebledPanel->Get<Animator>();
}

bool BonusesGoodsPanel::IsOccupancyBonusArrayFull() {
    const std::vector<int>& occupancy = Progress::game().OccupancyBonusArrays;
    return std::ranges::none_of(occupancy.begin(), occupancy.begin() + kGoodsGroups.size(),
                                [](int entry) { return entry == 0; });
}

void BonusesGoodsPanel::RandomForBonuses() {
    if (!isBtnGeneratorOpen || IsOccupancyBonusArrayFull()) return;
    ShowBabyButtons(false);
    const Sprite* given = MainRand();
    isBtnGeneratorOpen = false;
    // A picture that the hub does not load comes first, so that the panel opens on it whole.
    if (given && pictures) return pictures->Hold(given->GetTexture(), Bind(this, [this, given] { Present(given); }));
    Present(given);
}

void BonusesGoodsPanel::Present(const Sprite* given) {
    assebledPanel->SetActive(true);
    if (given) {
        animGoods->SetTrigger("ToScale");
        picture->sprite = *given;
        picture->SetEnabled(true);
    }
    AddView(0);
}

const Sprite* BonusesGoodsPanel::MainRand() {
    // Every group with something left has the same chance, whatever it has left; a group that has nothing is found
    // out only when the draw lands on it.
    while (true) {
        CleanerLists();
        const auto open = std::ranges::count(Progress::game().OccupancyBonusArrays.begin(),
                                             Progress::game().OccupancyBonusArrays.begin() + kGoodsGroups.size(), 0);
        if (open == 0) {
            ShowBabyButtons(true);
            return nullptr;
        }
        const auto group = static_cast<GroupToys>(Random::Index(kGoodsGroups.size()));
        if (Occupancy(group) != 0) continue;
        if (const Sprite* given = SwitchForAllLists(group)) return given;
    }
}

void BonusesGoodsPanel::CleanerLists() {
    picture->SetEnabled(false);
}

const Sprite* BonusesGoodsPanel::SwitchForAllLists(GroupToys group) {
    const std::vector<std::size_t> left = ItemsLeft(group);
    if (left.empty()) {
        Occupancy(group) = 1;
        return nullptr;
    }
    const std::size_t item = Random::Pick(left);
    Progress::prices().groups.at(IndexOf(group)).unlocked.at(item) = true;
    return &lists.at(IndexOf(group)).at(item);
}

void BonusesGoodsPanel::ButtonOk() {
    assebledPanel->SetActive(false);
    ShowBabyButtons(true);
    RemoveView();
    if (pictures) pictures->LetGo();
}

void BonusesGoodsPanel::ShowBabyButtons(bool isShown) {
    _isHidingBabyButtons = !isShown;
    if (SelectionMenuCtrl::instance) SelectionMenuCtrl::instance->IsEnableBabysButtons(isShown);
}

void BonusesGoodsPanel::ParticlesLaunch() const {
    pfxConfetti_1->Play();
    pfxConfetti_2->Play();
}

void BonusesGoodsPanel::SoundFxTadam() {
    AudioController::PlaySound("tadam6");
}

void BonusesGoodsPanel::SoundFxVshoooh() {
    AudioController::PlaySound("vshoooh", StreamGroup::FX, kVshooohVolume);
}

void BonusesGoodsPanel::SoundFxBlestki() {
    AudioController::PlaySound("blestki", StreamGroup::FX, kBlestkiVolume);
}

}  // namespace nursery::hub
