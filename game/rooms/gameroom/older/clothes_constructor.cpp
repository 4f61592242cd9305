/*
 * Runs the older wardrobe from its opening to the tick. Start shows the first column and connects
 * the buttons; Open waits for the pictures, and Show then mutes the music and brings out the
 * double. A click on a piece changes the outfit, lets the double react and ends in
 * SetAllAttachment, which dresses both figures and stores the outfit. The tick closes the wardrobe
 * and reports the activity done.
 */
#include "game/rooms/gameroom/older/clothes_constructor.h"

#include "framework/services/audio/audio_controller.h"
#include "game/rooms/gameroom/older/gameroom_view.h"
#include "game/rooms/gameroom/older/mollo_controller_gameroom.h"
#include "game/state/campaign/free_play.h"
#include "game/state/record/progress.h"
#include "game/state/scene_kit/particles_system.h"
#include "game/state/utils/my_utils.h"

namespace nursery::gameroom::older {
namespace {

constexpr char kCostumes[] = "2";
constexpr char kIdle[] = "5_Idle";
constexpr char kCheck[] = "5_Check";

}  // namespace

void ClothesConstructor::Start() {
    // Read before any reset can happen, since OnBtnResetClick puts this tail back.
    _tail = OwnTail(Progress::game().ChosenBaby());
    OnBtnLeftPanelClick(curent);
    Listen();
}

// Once: the buttons take no touches while the wardrobe is closed.
void ClothesConstructor::Listen() {
    const auto hook = [this](Button& button, auto action) { button.OnClick += Bind(this, std::move(action)); };
    const auto click = [] { AudioController::PlaySound("Click", StreamGroup::FX); };
    for (const auto& button : LeftPanelBtn) {
        // Names are the link between the panels: button "2" shows the column whose root is named
        // "2". The handler keeps its own copy, as it runs long after this loop.
        const std::string category = button->object().name();
        hook(*button, [this, click, category] {
            click();
            OnBtnLeftPanelClick(category);
        });
    }
    for (const ItemConstructor& column : RightPanelItems) {
        const std::string category = column.Root->name();
        for (const auto& button : column.Buttons) {
            const std::string name = button->object().name();
            hook(*button, [this, click, category, name] {
                click();
                OnBtnRightPanelClick(category, name);
            });
        }
    }
    hook(*btnConfirm, [this] { OnBtnConfirmClick(); });
    hook(*btnReset, [this] { OnBtnResetClick(); });
}

void ClothesConstructor::OnBtnLeftPanelClick(const std::string& category) {
    for (const ItemConstructor& column : RightPanelItems) {
        const bool isShown = column.Root->name() == category;
        column.Root->SetActive(isShown);
        // The scroll view has to follow the shown column, or it would go on scrolling a hidden
        // one.
        if (isShown) ScrollReck->content = column.Root->Get<RectTransform>();
    }
}

void ClothesConstructor::Prepare() const {
    if (pictures) pictures->Hold();
}

void ClothesConstructor::Open(Action opened) {
    const auto show = [this, opened = std::move(opened)] {
        Show();
        opened();
    };
    // With no pictures to wait for, the wardrobe opens within this call.
    if (!pictures) return show();
    pictures->Hold(Bind(this, show));
}

void ClothesConstructor::Show() {
    AudioController::MuteStreams(StreamGroup::MUSIC, true);
    _isMusicMuted = true;
    if (!IsFreePlay()) AudioController::PlaySound("tg-100", StreamGroup::VOICE);
    object().SetActive(true);
    // The double is placed, shown and later hidden through its parent, so anim must be set and
    // have a parent before the wardrobe opens.
    SceneObject& stand = *anim->object().parent();
    if (avatarSpot) stand.transform().SetPosition(avatarSpot->Position());
    stand.SetActive(true);
    anim->SetClip(kIdle, true);
}

void ClothesConstructor::OnBtnRightPanelClick(const std::string& category, const std::string& name) {
    const std::optional<CostumeShow> show = PutOn(outfit, category, name, Progress::game().ChosenBaby());
    // A piece from another column gets the same short check, while a costume brings its own clip
    // and sound. A costume without a show gets no reaction but is still put on below.
    if (category != kCostumes) {
        React(kCheck);
    } else if (show) {
        React(show->clip);
        PlayCostumeSound(show->sound, show->delay);
    }
    SetAllAttachment(outfit);
}

void ClothesConstructor::React(const std::string& clip) {
    if (anim->CurrentClip() != kIdle) return;
    anim->SetClip(clip, false);
    // The idle loops, or the double would stand still after its first show, and show nothing off again.
    anim->QueueClip(kIdle, true);
}

void ClothesConstructor::PlayCostumeSound(const std::string& name, float delay) {
    // Drops the sound of an earlier click that is still waiting: if one is due in 1 second and
    // another costume is clicked after half of it, only the second is heard.
    MyUtils::StopAllCoroutines();
    const auto play = [this, name] {
        // A sound still playing is not started over; a different one replaces the last, so two
        // costumes do not sound together.
        if (AudioController::IsSoundPlaying(name, StreamGroup::FX)) return;
        if (!preSound.empty()) AudioController::StopSound(preSound, StreamGroup::FX);
        AudioController::PlaySound(name, StreamGroup::FX);
        preSound = name;
    };
    MyUtils::StartTimer(delay, Bind(this, play));
}

void ClothesConstructor::SetAllAttachment(const OlderOutfit& clothes) {
    ParticlesSystem::instance->StartParticle(ParticleName::TwinklClothes, "TwinklClothes");
    Wear(clothes, *anim, /*isRoomBaby=*/false);
    Wear(clothes, *MolloControllerGameRoom::instanse->animMollo, /*isRoomBaby=*/true);
    // Stored with each change, which is why the tick has no outfit to save.
    StoreOutfit(clothes, Progress::mollo());
}

void ClothesConstructor::OnBtnResetClick() {
    outfit = ResetOutfit(Progress::game().ChosenBaby());
    // Must come before the outfit is put on, or the reset would dress both figures and fill the
    // record without the baby's own tail.
    outfit.Tail = _tail;
    SetAllAttachment(outfit);
}

// Leaving the room with the wardrobe open must not leave the rest of the game without its music.
void ClothesConstructor::OnDestroy() {
    // After the tick the flag is down, and the music is left as it is.
    if (_isMusicMuted) AudioController::MuteStreams(StreamGroup::MUSIC, false);
}

void ClothesConstructor::OnBtnConfirmClick() {
    AudioController::MuteStreams(StreamGroup::MUSIC, false);
    _isMusicMuted = false;
    MolloControllerGameRoom::instanse->object().SetActive(true);
    anim->object().parent()->SetActive(false);
    AudioController::PlaySound("ClickPanelLeftItem", StreamGroup::FX);
    object().SetActive(false);
    // What the baby wears of them stays.
    if (pictures) pictures->LetGo();
    // Set before ActivityDone, so that whatever follows from that call finds the record up to
    // date.
    Progress::mollo().OnClothes = true;
    LeftPanel::instance->OffChooseAll();
    GameRoomView::instance->ActivityDone(0);
}

}  // namespace nursery::gameroom::older
