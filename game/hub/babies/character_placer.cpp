/*
 * Places the nanny and the babies in the house each time the needs menu reports completion. One
 * pass runs in a fixed order: first-visit bed marks, the baby that comes back from a task,
 * everyone else, then the first walks. Points that are handed out collect in one list, which is
 * passed as the exception when a free point is drawn. A baby's start point doubles as the sign
 * that it stands on the floor.
 */
#include "game/hub/babies/character_placer.h"

#include "framework/core/utils/random_picks.h"
#include "game/hub/needs/new_selection_menu.h"
#include "game/state/needs/character_saver.h"

namespace nursery::hub {

namespace {

void StandOn(Character& baby, Point& point) {
    baby.Movement().SetStartPoint(point);
    baby.transform().SetPosition(point.position);
}

}  // namespace

void CharacterPlacer::Wake() {
    NewSelectionMenu::OnCompleteLevel += Bind(this, &CharacterPlacer::PlaceCharacters);
}

void CharacterPlacer::OnDisable() {
    NewSelectionMenu::OnCompleteLevel -= Bind(this, &CharacterPlacer::PlaceCharacters);
}

void CharacterPlacer::PlaceCharacters() {
    // Marks must come first, as both placing steps read them. The first mark ends the newness.
    if (_charactersPanel->Data().IsNew()) PutFirstBabiesToBed();
    PlaceReturningBaby();
    PlaceTheRest();
    SetEveryoneOff();
    OnPlaceAllCharacters.Raise();
}

void CharacterPlacer::PutFirstBabiesToBed() {
    // No more than there are babies, so each pass of the loop still finds an unmarked one: a
    // setting of 4 with 3 babies gives 3.
    _initialCharactersInBed = std::clamp(_initialCharactersInBed, 0, static_cast<int>(m_Movement.size()));
    for (int count = 0; count < _initialCharactersInBed; ++count) {
        const auto baby = Utils::GetRandomElement(m_Movement, [this](const auto& one) { return !IsInBed(*one); });
        _charactersPanel->Data().SetBabyInBed(baby->SelectMenu()._babyesType, true);
    }
}

void CharacterPlacer::PlaceReturningBaby() {
    const auto baby = std::ranges::find(m_Movement, CharacterSaver::prevBaby,
                                        [](const auto& one) { return one->SelectMenu()._babyesType; });
    const auto spot = std::ranges::find_first_of(m_TaskNPlaces, CharacterSaver::_lastTasks, {}, &TaskNPlace::task);
    // A baby that lies in bed, or a task without a place here, is left to `PlaceTheRest`.
    if (baby == m_Movement.end() || spot == m_TaskNPlaces.end() || IsInBed(**baby)) return;
    StandOn(**baby, HandOut(*spot->taskPoint()));
}

void CharacterPlacer::PlaceTheRest() {
    Point& nannyStart = HandOut(PointsContainer::GetRandomPoint());
    _nanny->SetStartPoint(nannyStart);
    _nanny->transform().SetPosition(nannyStart.position);
    for (const auto& baby : m_Movement) {
        // The returning baby already has its start point and keeps it.
        if (baby->Movement().startPoint()) continue;
        // A marked baby for which the panel has no free bed stands on the floor like the others.
        if (!IsInBed(*baby) || !_charactersPanel->TryPlaceCharacter(*baby)) StandOn(*baby, HandOutFreePoint());
    }
}

void CharacterPlacer::SetEveryoneOff() {
    _nanny->MoveToTargetPoint(HandOutFreePoint());
    for (const auto& baby : m_Movement) {
        if (IsInBed(*baby)) continue;
        baby->Movement().SetTargetPoint(HandOutFreePoint());
        baby->Behavior().SetRandomBehavor();
    }
}

bool CharacterPlacer::IsInBed(const Character& baby) const {
    return BabiesInBedData::IsCharacterInBed(baby.SelectMenu()._babyesType);
}

Point& CharacterPlacer::HandOut(Point& point) {
    _settedPoints.emplace_back(point);
    return point;
}

}  // namespace nursery::hub
