#pragma once

#include <optional>
#include <vector>

#include "game/state/minigames/base_mini_game.h"
#include "game/state/room/visit_rows.h"

namespace nursery {

class WishCloud;

/// What the care rooms' controllers do alike. A visit plays one row of the room's table on the chosen baby. The pace
/// differs from room to room, so each writes its own `Start` and `StartNextMinigame` from the steps given here; see
/// `docs/rooms.md`.
class RoomController : public Component {
public:
    using Minigames = std::vector<Ref<BaseMiniGame>>;

    /// How long `Celebrate` is given before the visit goes on.
    static constexpr float kCelebrationSeconds = 3;

    // Set by the scene.
    std::vector<Ref<BaseMiniGamePerson>> _babies;
    /// Every minigame of the room. One that is missing here gets no baby, and its end is never heard.
    Minigames _availableMinigames;
    /// What the table's entries index. A room with two kinds of visit chooses it when it wakes.
    Minigames _sequenceReadyMinigames;
    Ref<WishCloud> _wishCloud;
    Ref<SceneObject> pfxConfettiFinish;
    /// The gauge of the whole visit, if the room has one.
    Ref<SceneObject> indicProgressMinigameMain;
    /// The gauge of a single minigame, if the room has one.
    Ref<SceneObject> indicProgressMinigame;

    BaseMiniGamePerson& SelectedBaby() const { return *_selectedBaby; }

    /// Ends the visit with confetti and a fanfare; the coin counter and the visit's gauge make way.
    void Celebrate(float fanfareVolume = 1);
    /// Shows or hides the mark on one start button, or on all.
    void SetMinigamesSelectState(bool interactableState, std::optional<int> minigameIndex = std::nullopt);
    /// Books the visit as won without a finale, and stays in the scene.
    void ExitAndWin();
    void SwitchFinishedTasks(Babyes babyes);

protected:
    explicit RoomController(Scenes scene) : _scene(scene) {}

    /// Notes the scene and the mode, and shows the chosen baby. An override calls this.
    void Wake() override;

    /// The table of this visit.
    virtual const VisitRows& Rows() const = 0;
    /// Runs one step of the visit. It is started again whenever a minigame has finished.
    virtual Routine StartNextMinigame() = 0;
    /// What `ExitAndWin` books.
    virtual TasksNames FinishedTask(Babyes baby) const = 0;
    /// Whether `ExitAndWin` moves on to the next row.
    virtual bool IsRowPlayed() const { return true; }

    // The steps of `Start`, in order.

    /// Takes up the baby's resume point. The rooms share it, so one beyond this visit's list counts as 0.
    void ResumeVisit();
    /// Gives every minigame the baby and its index.
    void InitalizeMinigames();
    /// Listens to the minigames. Wishes are shown only in the campaign.
    void InitializeWishCloud();
    /// Tells each minigame of the sequence whether it lies before the resume point.
    void CheckCompletedMinigames();

    // The steps of `StartNextMinigame`, which ends by adding one to `_counterForGameIndex`.

    void SaveResumePoint() const;
    /// Reads the row's next entry into `_currentGameIndex` and answers its minigame, not yet begun.
    BaseMiniGame& ProtectionArrayLengthOutside();

    /// Shows the minigame's icon, if it has one, in the wish cloud.
    virtual void MinigameBeginHandler(BaseMiniGame& begunMinigame);
    /// Hides the wish cloud.
    virtual void MinigameShownHandler(BaseMiniGame& shownMinigame);
    /// Clears the marks and goes on to the next step; after a win, by way of `PlayWinEffect`.
    virtual void MinigameFinishedHandler(BaseMiniGame& finishedMinigame, bool gameResult);
    virtual void PlayWinEffect(Action onEffectEnd) { onEffectEnd(); }

    Ref<BaseMiniGamePerson> _selectedBaby;
    TypeGame typeGame = TypeGame::Campaign;
    /// The entry that was begun last; at first, the resume point.
    int _currentGameIndex = 0;
    /// The column to read next; at first, the resume point too.
    int _counterForGameIndex = 0;

private:
    void InitSelectedBaby();
    void StartStep() { StartRoutine(StartNextMinigame()); }

    Scenes _scene;
};

}  // namespace nursery
