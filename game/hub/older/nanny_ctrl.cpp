/*
 * Walks the nanny to the babies with a task, whose slots she reads from the running hub. A delayed
 * start launches either one walk or a repeating one, and each walk is a tween whose end turns her
 * and changes her clip.
 */
#include "game/hub/older/nanny_ctrl.h"

#include "game/hub/older/selection_menu_ctrl.h"

namespace nursery::hub {
namespace {

constexpr float kFirstWalkDelay = 1;
constexpr float kWalkPeriod = 10;
constexpr float kWalkSeconds = 3;

const std::vector<int>& BabiesWithTask() {
    static const std::vector<int> none;
    return SelectionMenuCtrl::instance ? SelectionMenuCtrl::instance->ChildWithTask : none;
}

}  // namespace

void NannyCtrl::Start() {
    vecPointMove.clear();
    for (const auto& point : objPointMove) vecPointMove.push_back(point->Position());
    StartRoutine(DelayedLaunch(kFirstWalkDelay));
}

Routine NannyCtrl::DelayedLaunch(float delay) {
    co_await Seconds(delay);
    // With nobody to go to she stays where she is.
    if (BabiesWithTask().empty()) co_return;
    // The period of 10 seconds outlasts a walk of 3, so one walk ends before the next begins.
    if (BabiesWithTask().size() >= 2) {
        InvokeRepeating(&NannyCtrl::NannyControllMoving, 0, kWalkPeriod);
    } else {
        Invoke(&NannyCtrl::NannyControllMoving, 0);
    }
}

void NannyCtrl::NannyControllMoving() {
    const std::vector<int>& babies = BabiesWithTask();
    if (babies.empty()) return;
    // The list is read afresh for each walk, so the index is checked first: with two babies it
    // runs 0, 1, and then 2 becomes 0.
    if (numFree >= std::ssize(babies)) numFree = 0;
    NannyMoving(babies[static_cast<std::size_t>(numFree)]);
    ++numFree;
}

void NannyCtrl::NannyMoving(int slot) {
    const Vec2 to = vecPointMove.at(static_cast<std::size_t>(slot));
    Transform& nanny = objNanny->transform();
    nanny.SetLocalScale(Vec3(nanny.Position().x < to.x ? 1 : -1, 1, 1));
    Rig().SetClip("Walk", true);
    _movingTween.Kill();
    _movingTween = Tween::Move(nanny, Vec3(to.x, to.y, 0), kWalkSeconds).OnComplete(Bind(this, &NannyCtrl::TurnNanny));
}

void NannyCtrl::TurnNanny() {
    Transform& nanny = objNanny->transform();
    nanny.SetLocalScale(Vec3(nanny.Position().x < 0 ? -1 : 1, 1, 1));
    Rig().SetClip("acthion", true);
}

}  // namespace nursery::hub
