/*
 * Runs the dressing-up game from its cue to its close. Initialize finds the baby and its double
 * and builds the tabs and shelves, so it has to come before a turn. A turn then passes from
 * BeginMinigameSelection through the wait for pictures to BeginTurn, whose voice line sets the
 * delay before ShowMinigame opens the wardrobe. Picks dress both figures at once, which leaves
 * ConfirmLookHandler nothing to copy when it swaps the baby back in. _isShowAsked stops a second
 * opening within a turn, and _isConstructorSelected is true while the tick may end it.
 */
#include "game/rooms/gameroom/clothes/clothes_constructor.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/gameroom_tutorials.h"
#include "game/state/campaign/free_play.h"
#include "game/state/record/progress.h"
#include "game/state/scene_kit/particles_system.h"

namespace nursery::gameroom {
namespace {

// Silence, in seconds, between the end of the spoken cue and the wardrobe's opening.
constexpr float kShowPause = 0.5f;
/// How far, in world units, the shelves and the tabs bounce as the wardrobe opens, and how long each way takes.
constexpr float kBounceHeight = 3;
constexpr float kBounceSeconds = 1;
constexpr float kTickSeconds = 0.5f;

// Appends a rise and a fall to the sequence, two seconds in all. The heights are absolute, so
// restingY must be read while the piece is at rest. Bounce chains two of these: the shelves move
// from 0 to 2 seconds and the tabs from 2 to 4.
Tween UpAndBack(Tween sequence, Transform& moved, float restingY) {
    return sequence.Append(Tween::MoveY(moved, restingY + kBounceHeight, kBounceSeconds))
        .Append(Tween::MoveY(moved, restingY, kBounceSeconds));
}

}  // namespace

void ClothesConstructor::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _closeGameButton->OnClick += Bind(this, &ClothesConstructor::ConfirmLookHandler);
    _resetSkinButton->OnClick += Bind(this, &ClothesConstructor::SetDefaultSkin);
    _mainCharacter = miniGamePerson.Get<ClothesChangablePerson>();
    BuildPanel(_mainCharacter->_clothesGroups);

    BaseMiniGamePerson& avatar = AvatarOf(miniGamePerson.BabyType());
    _characterAvatar = avatar.Get<ClothesChangablePerson>();
    const Vec3 spot = _avatarContainer->Position();
    // A world position is written as a local one, which agrees because the doubles' parent stands
    // unscaled at the origin. The double keeps its own depth.
    avatar.transform().SetLocalPosition(Vec3(spot.x, spot.y, avatar.transform().Position().z));
    _avatarAnimation = avatar.AnimMollo();
}

// Falls back to the first double when none matches the baby, so _panelPersons must not be empty.
BaseMiniGamePerson& ClothesConstructor::AvatarOf(Babyes baby) const {
    const auto found = std::ranges::find(_panelPersons, baby, [](const auto& avatar) { return avatar->BabyType(); });
    return found == _panelPersons.end() ? *_panelPersons.front() : **found;
}

// A group's position in the list becomes the index of its tab and of its shelf, and
// SelectGroupHandler relies on the two agreeing.
void ClothesConstructor::BuildPanel(const std::vector<SelectableProductsGroup>& groups) {
    // No group has index -1, so the selection that ends this method is not mistaken for a repeat
    // and skipped.
    _selectedGroupIndex = -1;
    _availableGroups = groups;
    _groupsCount = static_cast<int>(groups.size());
    for (int index = 0; index < _groupsCount; ++index) {
        const SelectableProductsGroup& group = _availableGroups[static_cast<std::size_t>(index)];
        const std::string name = "Tab" + std::to_string(index);
        auto& tab =
            Instantiate(name, _costumeGroupButtonTemplate, _groupButtonsContainer).Get<ConstructorGroupButton>();
        tab.Initialize(group._productIcon, index);
        tab.OnGroupSelected += Bind(this, &ClothesConstructor::SelectGroupHandler);
        _groupsButtons.emplace_back(tab);

        const std::string shelf = "Shelf" + std::to_string(index) + "_";
        auto& panel = Instantiate(shelf, _costumeGroupPanelTemplate, _groupsPanelsContainer).Get<ProductsGroupPanel>();
        panel.Initialize(group, index);
        panel.OnProductSelected += Bind(this, &ClothesConstructor::SelectCostumeHandler);
        _groupsPanels.emplace_back(panel);
    }
    SelectGroupHandler(_startGroupIndex);
}

void ClothesConstructor::SelectGroupHandler(int groupIndex) {
    // Tapping the open tab again changes nothing, so its shelf keeps its scroll position.
    if (groupIndex == _selectedGroupIndex) return;
    _selectedGroupIndex = groupIndex;
    for (const auto& panel : _groupsPanels) {
        const bool isShown = panel->PanelIndex() == groupIndex;
        panel->object().SetActive(isShown);
        // The shelves share one scroll view, which has to be pointed at the shelf now showing or
        // it would go on moving a hidden one.
        if (isShown) _groupesScroll->content = panel->RectTransform();
    }
    for (int index = 0; index < std::ssize(_groupsButtons); ++index)
        _groupsButtons[static_cast<std::size_t>(index)]->SetSelectedState(index == groupIndex);
    // A fling begun on the previous shelf would otherwise carry on into this one.
    _groupesScroll->StopMovement();
}

void ClothesConstructor::BeginMinigameSelection() {
    if (!_pictures) return BeginTurn();
    _pictures->Hold(Bind(this, &ClothesConstructor::BeginTurn));
}

void ClothesConstructor::BeginTurn() {
    BaseMiniGame::BeginMinigameSelection();
    _isConstructorSelected = false;
    _isShowAsked = false;
    // The wait follows the voice line: with 2 seconds left to play, the wardrobe opens after 2.5.
    Invoke(&ClothesConstructor::ShowMinigame, AudioController::PlayVoice("tg-96").TimeLeft() + kShowPause);
}

void ClothesConstructor::ShowMinigame() {
    // AcceptShow is asked first, so a refusal leaves _isShowAsked unset and a later request can
    // still open the wardrobe. The exchange sets the flag and tests its old value in one step.
    if (!AcceptShow() || std::exchange(_isShowAsked, true)) return;
    if (Hints::AreOn()) Hints::Show(kClothesPanelHint, _selectionTutorial);
    GameRoomTutorials::Hide("BtnTopClothes");
    OnMinigameShown.Raise(*this);

    _isConstructorSelected = true;
    _mainCharacter->object().SetActive(false);
    object().SetActive(true);
    _characterAvatar->object().SetActive(true);

    AudioController::Release(StreamGroup::VOICE);
    if (!IsFreePlay()) AudioController::PlayVoice("tg-100");
    _avatarAnimation->SetClip("5_Idle", true);
    Bounce();
}

void ClothesConstructor::Bounce() {
    if (!objViewportСlothes || !objViewportContent) return;
    // One left from an earlier turn would make its passing height the new resting one.
    _bounce.Kill(true);
    Transform& shelves = objViewportСlothes->Children().front()->transform();
    Transform& tabs = objViewportContent->Children().front()->transform();
    // Resting places are read afresh at each opening, after the old bounce is ended, so the hop
    // returns to wherever the layout has them now.
    _itemContainerСlothesPos = shelves.Position();
    _itemContainerContentPos = tabs.Position();
    _bounce =
        UpAndBack(UpAndBack(Tween::Sequence(), shelves, _itemContainerСlothesPos.y), tabs, _itemContainerContentPos.y)
            .OwnedBy(object());
}

void ClothesConstructor::SelectCostumeHandler(const SelectableProduct& product) {
    Hints::Cancel(kClothesPanelHint, _selectionTutorial);
    ShowBtnClose_Rope(true);
    Hints::Show(kConfirmLookHint, objTutHandConfirmButton);
    product.PlaySelectAction(_characterAvatar->object(), false, false);
    product.PlaySelectAction(_mainCharacter->object(), false, true);
    ParticlesSystem::instance->StartParticle(ParticleName::TwinklClothes, "TwinklClothes");
}

// Slides the tick from wherever it is to the chosen point. A further pick while it is already down
// aims at the same point, so it stays put. Without both points nothing moves.
void ClothesConstructor::ShowBtnClose_Rope(bool isShow) {
    if (!pointPosBtnBackInsideUp || !pointPosBtnBackInsideDown) return;
    const SceneObject& to = isShow ? *pointPosBtnBackInsideDown : *pointPosBtnBackInsideUp;
    Tween::Move(objConfirmButtonInside->transform(), to.transform().Position(), kTickSeconds);
}

void ClothesConstructor::ConfirmLookHandler() {
    if (!_isConstructorSelected) return;
    // Cleared before anything else, so a second tap on the tick returns early and the game is
    // reported finished once a turn.
    _isConstructorSelected = false;
    Hints::Cancel(kConfirmLookHint, objTutHandConfirmButton);
    _bounce.Kill(true);
    _mainCharacter->object().SetActive(true);
    object().SetActive(false);
    _characterAvatar->object().SetActive(false);
    // What the baby wears of them stays.
    if (_pictures) _pictures->LetGo();
    Progress::mollo().OnClothes = true;
    ReportFinished();
}

// Undresses the double and the baby together so that they keep matching. The wardrobe stays open.
void ClothesConstructor::SetDefaultSkin() {
    _characterAvatar->SetDefaultSkin();
    _mainCharacter->SetDefaultSkin();
}

}  // namespace nursery::gameroom
