#pragma once

#include "game/hub/babies/character.h"
#include "game/hub/beds/characters_panel.h"
#include "game/hub/paths/nanny.h"

namespace nursery::hub {

/// Where a baby starts that comes back from that task's room.
class TaskNPlace {
public:
    TaskNPlace(Task task, Ref<Point> taskPoint) : _task(task), _taskPoint(taskPoint) {}

    Task task() const { return _task; }
    const Ref<Point>& taskPoint() const { return _taskPoint; }

private:
    Task _task = Task::None;
    Ref<Point> _taskPoint;
};

/// Puts everyone into the house once the needs are settled.
class CharacterPlacer final : public Component {
public:
    static inline Event<> OnPlaceAllCharacters;

    // Set by the scene.
    Ref<Nanny> _nanny;
    /// On the very first visit.
    int _initialCharactersInBed = 4;
    Ref<CharactersPanel> _charactersPanel;
    Characters m_Movement;
    std::vector<TaskNPlace> m_TaskNPlaces;

private:
    void Wake() override;
    void OnDisable() override;
    void PlaceCharacters();
    void PutFirstBabiesToBed();
    void PlaceReturningBaby();
    void PlaceTheRest();
    void SetEveryoneOff();
    bool IsInBed(const Character& baby) const;
    Point& HandOut(Point& point);
    Point& HandOutFreePoint() { return HandOut(PointsContainer::GetRandonPointExept(_settedPoints)); }

    Points _settedPoints;
};

}  // namespace nursery::hub
