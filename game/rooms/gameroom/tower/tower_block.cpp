/*
 * Runs one round of the tower, from the reset in StartGame to the report at the end of HideBloks.
 * SetBlock hangs a block, Update turns a lifted finger into DropBlock, and DropBlock schedules the
 * next SetBlock. Both the fourth drop and a block in a side zone lead to EndGame, at once or after
 * a delay, which starts the kick and the fade. `one` stays true until EndGame, while `throwBlock`
 * goes false as soon as a block is lost, so no drop is possible while the loss plays out.
 */
#include "game/rooms/gameroom/tower/tower_block.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/layers.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/timing/delayed_call_handler.h"
#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/rooms/gameroom/toy_anchors.h"
#include "game/state/campaign/free_play.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::gameroom {
namespace {

constexpr Vec3 kFirstBlockPlace{4.8f, 0.14f, 0};
constexpr int kDropsToWin = 4;
constexpr float kNextBlockSeconds = 0.5f;
/// `Speed` was tuned for sixty frames a second.
constexpr float kFramesPerSecond = 60;
constexpr float kLossSeconds = 3.333f;
constexpr float kKickSeconds = 2.2f;
constexpr float kBlastSeconds = 0.1f;
constexpr float kFadeAfterSeconds = 4;
/// The blocks fade from full to nothing at this rate.
constexpr float kFadePerSecond = 0.5f;

}  // namespace

void TowerBlock::PlaceBy(const BaseMiniGamePerson& baby) {
    MoveToAnchor(transform(), baby, &TowerBlockMninigamePerson::TowerPosision);
}

// Every flag of the round is set again here because the same object is played repeatedly.
// `isTutorial` is left alone, so the still crane and the preview belong to the first drop only,
// and later rounds open with the other voice line.
void TowerBlock::StartGame() {
    object().SetActive(true);
    if (!IsFreePlay()) AudioController::PlaySound(isTutorial ? "tg-88" : "tg-89", StreamGroup::VOICE);
    Subscribe(true);
    GameWin = false;
    move = true;
    one = true;
    count = 0;
    throwBlock = true;
    _isLossScheduled = false;
    _isFingerDown = false;
    Crane->object().SetActive(true);

    // The base block is reused between rounds. The last fade left it transparent and switched off,
    // and the kick may have shifted or turned it, so place, rotation, alpha and activity are all
    // restored.
    bloks = {FirstBlock};
    Transform& base = FirstBlock->transform();
    base.SetLocalPosition(kFirstBlockPlace);
    base.SetLocalRotation(0);
    FirstBlock->SetAlpha(1);
    FirstBlock->object().SetActive(true);

    // A block left hanging by an earlier game.
    for (const Ref<SceneObject>& left : PointSpawn->object().Children()) left->Destroy();
    SetBlock();
}

void TowerBlock::SetBlock() {
    // The index counts from 0 and the names from 1: index 0 gives "Block_1".
    const auto kind = Random::Index(_blockTemplates.size());
    SceneObject& hanging =
        Instantiate("Block_" + std::to_string(kind + 1), _blockTemplates[kind], PointSpawn->object());
    hanging.transform().SetPosition(PointSpawn->Position());
    tmpBlock = hanging.Get<Block>();
    // Later blocks draw over earlier ones. The templates start at order 2, so the first block gets
    // 2 + 0 and the fourth 2 + 3 = 5.
    tmpBlock->sprite->sortingOrder += count;
    _isDropped = false;
    // Before the first drop the crane stands still, overriding the `move` that StartGame has just
    // set, and the preview takes the hanging block's picture. DropBlock undoes both.
    if (!isTutorial) {
        move = false;
        TutorialSprite->sprite = tmpBlock->sprite->sprite;
        TutorialSprite->object().SetActive(true);
    }
    OfferDropHint();
}

// The hand points at the last entry of `bloks`: the base block at first, then the block dropped
// most recently.
void TowerBlock::OfferDropHint() const {
    if (_dropTutorial && Hints::AreOn()) Hints::ShowAt(kTowerDropHint, _dropTutorial, bloks.back()->object());
}

void TowerBlock::CancelDropHint() const {
    if (_dropTutorial) Hints::Cancel(kTowerDropHint, _dropTutorial);
}

// The press is read before the release, so a quick tap that does both in one frame still drops the
// block. A pause forgets the finger, and lifting it afterwards does nothing.
void TowerBlock::Update() {
    if (PauseManager::IsPaused()) {
        _isFingerDown = false;
        return;
    }
    if (Input::WasMousePressed()) _isFingerDown = true;
    if (Input::WasMouseReleased() && std::exchange(_isFingerDown, false)) DropBlock();
    if (move) MoveCrane();
}

void TowerBlock::DropBlock() {
    // `tmpBlock` keeps pointing at the dropped block until SetBlock replaces it, so `_isDropped`
    // is what stops a second tap in that half second from counting the same block twice.
    if (!throwBlock || !tmpBlock || _isDropped) return;
    _isDropped = true;
    CancelDropHint();
    AudioController::PlaySound("Cubedown");
    tmpBlock->Drop();
    // Off the crane, the block no longer travels with it, and it is no longer among the children
    // of PointSpawn that StartGame destroys.
    tmpBlock->object().SetParent(Bloks->object());
    bloks.push_back(tmpBlock);
    if (_minigamePerson->NameCurrentAnim() == "4_Idle") _minigamePerson->AddAnim({"4_Check", "4_Idle"}, true);
    // The win is decided when the fourth block is let go, not when it lands. EndGame clears `one`,
    // so a block that falls into a zone afterwards cannot turn the win into a loss, and no fifth
    // block is scheduled below.
    if (++count >= kDropsToWin && one) {
        GameWin = true;
        EndGame();
    }
    if (!std::exchange(isTutorial, true)) {
        TutorialSprite->object().SetActive(false);
        move = true;
    }
    if (one) Invoke(&TowerBlock::SetBlock, kNextBlockSeconds);
}

// With Speed at 0.04 the crane covers 0.04 * 60 = 2.4 units a second at any frame rate. It turns
// only when heading towards the board it has passed; otherwise a crane still beyond the board on
// the next frame would flip back and forth.
void TowerBlock::MoveCrane() {
    Crane->SetLocalPosition(Crane->LocalPosition() + direction * (Speed * Time::Delta() * kFramesPerSecond));
    const float x = Crane->Position().x;
    if (direction.x > 0 && x > RightBoard->Position().x) direction = {-1, 0, 0};
    if (direction.x < 0 && x < LeftBoard->Position().x) direction = {1, 0, 0};
}

// Several blocks may fall in one round. Each plays the sound and the animation, but
// `_isLossScheduled` lets only the first schedule EndGame. GameWin is still false then, and is
// reported so.
void TowerBlock::LostBlock(Collider2D& entering) {
    if (entering.object().layer() != LayerIndex("Block") || !one) return;
    AudioController::PlaySound("LostCube");
    throwBlock = false;
    CancelDropHint();
    Crane->object().SetActive(false);
    _minigamePerson->AddAnim({"4_PiramidPlay", "4_Idle"}, true);
    if (!std::exchange(_isLossScheduled, true)) Invoke(&TowerBlock::EndGame, kLossSeconds);
}

// Counted from here, the kick comes at 2.2 seconds and the fade starts at 4. The fade takes about
// 2 more, so the result is reported after roughly 6 seconds.
void TowerBlock::EndGame() {
    throwBlock = false;
    CancelDropHint();
    Crane->object().SetActive(false);
    one = false;
    _minigamePerson->AddAnim({"4_TowerThrow", "4_Idle"}, true);
    DelayedCallHandler::Invoke(Bind(this, &TowerBlock::Blast), kKickSeconds);
    Invoke([this] { StartRoutine(HideBloks()); }, kFadeAfterSeconds);
}

// Bomba is active for a tenth of a second only, so the blast is a short push and not a lasting
// force.
void TowerBlock::Blast() {
    if (ParticlesSystem::instance) ParticlesSystem::instance->StartParticle(ParticleName::Kick, "Kick");
    Bomba->SetActive(true);
    AudioController::PlaySound("CubeEnd");
    Invoke([this] { Bomba->SetActive(false); }, kBlastSeconds);
}

// Alpha falls by half a unit a second, so the loop lasts about two seconds whatever the frame
// rate. Blocks that no longer exist are skipped. Switching the object off also brings OnDisable,
// which unhooks the zones before the result goes out.
Routine TowerBlock::HideBloks() {
    for (float alpha = 1; alpha >= 0; alpha -= Time::Delta() * kFadePerSecond) {
        for (const Ref<Block>& block : bloks) {
            if (block) block->SetAlpha(alpha);
        }
        co_await NextFrame();
    }
    for (const Ref<Block>& block : bloks) {
        if (block) block->object().SetActive(false);
    }
    object().SetActive(false);
    ReportFinished(GameWin);
}

// Pairs with the Subscribe(true) of StartGame. Without it each new round would add the handlers
// again, and one lost block would be handled several times.
void TowerBlock::OnDisable() {
    Subscribe(false);
}

void TowerBlock::Subscribe(bool isOn) {
    for (const Ref<TriggersScript>& zone : {LeftTrigger, RightTrigger}) {
        if (isOn) {
            zone->OnTriggerEnter2 += Bind(this, &TowerBlock::LostBlock);
        } else {
            zone->OnTriggerEnter2 -= Bind(this, &TowerBlock::LostBlock);
        }
    }
}

}  // namespace nursery::gameroom
