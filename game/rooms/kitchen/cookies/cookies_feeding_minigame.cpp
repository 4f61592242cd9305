/*
 * Runs the feeding with cookies, from the spoken wish to the report that it is finished.
 * Initialize() wires the panel and makes the cookie images in advance. BeginMinigameSelection()
 * resets the round and plays the wish, whose callback opens the panel. Each choice then goes
 * through FeedCookie(), which throws a cookie and starts Munch(); that routine either gives the
 * buttons back for another cookie or closes the panel and reports.
 */
#include "game/rooms/kitchen/cookies/cookies_feeding_minigame.h"

#include "game/rooms/kitchen/cookie_flight.h"
#include "game/rooms/kitchen/kitchen_controller.h"
#include "game/rooms/kitchen/kitchen_person.h"
#include "game/rooms/kitchen/kitchen_tutorials.h"
#include "game/state/hints/hints.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

using namespace cookie_flight;

constexpr float kMunchSeconds = 4;

}  // namespace

void CookiesFeedingMinigame::Initialize(BaseMiniGamePerson& miniGamePerson, int gameIndex) {
    BaseMiniGame::Initialize(miniGamePerson, gameIndex);
    _cookiesFeedingRoute = PersonAs<KitchenPerson>().CookiesFeedingRoute();
    _camera = Camera::Main();
    _cookiesPanel->OnProductSelected += Bind(this, &CookiesFeedingMinigame::FeedCookie);
    _cookiesPanel->Initialize(true);
    for (const CookieSkin& cookie : _availableCookies) _cookiesPanel->AddProductToPanel(cookie);
    FillCookiesQueue();
}

void CookiesFeedingMinigame::FillCookiesQueue() {
    _cookiesQueue = {};
    for (int i = 0; i < _targetFeededCookies; ++i) {
        auto& cookie = _cookiesContainer->AddChild("Cookie" + std::to_string(i)).Add<Image>();
        // The images lie above the panel, so they must let taps through to its buttons.
        cookie.raycastTarget = false;
        _cookiesQueue.emplace(cookie);
    }
}

void CookiesFeedingMinigame::BeginMinigameSelection() {
    BaseMiniGame::BeginMinigameSelection();
    _isMinigameSelected = false;
    _isFirstCookieSelected = false;
    _currentFeededCookies = 0;
    MyUtils::PlaySound("tg-83", Bind(this, &CookiesFeedingMinigame::ShowMinigame));
}

void CookiesFeedingMinigame::ShowMinigame() {
    // A second call in the same round does nothing, so the panel and the first hint are not
    // started twice.
    if (!AcceptShow() || _isMinigameSelected) return;
    _isMinigameSelected = true;
    if (Hints::AreOn()) Hints::Show(kFirstCookieHint, _selectionTutorial);
    KitchenTutorials::Hide(kCookiesButtonHint);
    _cookiesPanel->Show();
}

void CookiesFeedingMinigame::FeedCookie(int cookieIndex) {
    if (_cookiesQueue.empty()) return;
    Hints::Cancel(kFirstCookieHint);
    Hints::Cancel(kProductHint, _selectionTutorial);
    // The minigame counts as shown from the first cookie chosen, not from the opening of the
    // panel.
    if (!std::exchange(_isFirstCookieSelected, true)) OnMinigameShown.Raise(*this);
    // The buttons stay off until Munch() turns them on again, 4.2 seconds later, which keeps the
    // feeding to one cookie at a time.
    _cookiesPanel->EnablePanelButtons(false, true);
    ++_currentFeededCookies;
    ThrowCookie(static_cast<std::size_t>(cookieIndex));
    StartRoutine(Munch());
}

void CookiesFeedingMinigame::ThrowCookie(std::size_t index) {
    // Copied before the pop, which destroys the queue's own reference.
    const Ref<Image> cookie = _cookiesQueue.front();
    _cookiesQueue.pop();
    cookie->sprite = _availableCookies.at(index).CookieSprite();
    cookie->SetNativeSize();
    cookie->transform().SetPosition(_cookiesPanel->ProductsItemsButtons().at(index)->transform().Position());
    cookie->transform().SetLocalScale(1);

    std::vector<Vec3> route = Tween::PointsOf(*_cookiesFeedingRoute);
    // The route lies in the world but the cookie on an overlay canvas, so each point is turned
    // into a screen position and its depth is dropped.
    for (Vec3& point : route) point = Vec3(_camera->WorldToScreen(point), 0);
    Tween::Scale(cookie->transform(), kBiteScale, kFlightSeconds);
    Tween::MoveAlong(cookie->transform(), std::move(route), kFlightSeconds, PathType::CatmullRom);
    Invoke([cookie] { cookie->object().SetActive(false); }, kBiteTime);
}

Routine CookiesFeedingMinigame::Munch() {
    co_await Seconds(kNoticeSeconds);
    _minigamePerson->AddAnim(_feedingAnimationsSequnce, true);
    if (const auto kitchen = KitchenController::Instance) {
        // Each cookie adds an equal share: with a target of 3, a third of DynamicPercent().
        kitchen->SetIndicator(kSatietySeconds, kitchen->DynamicPercent() / static_cast<float>(_targetFeededCookies));
    }
    co_await Seconds(kMunchSeconds);
    // The count went up at the throw. With a target of 3, the first two cookies bring the buttons
    // back and the third ends the minigame.
    if (_currentFeededCookies < _targetFeededCookies) {
        _cookiesPanel->EnablePanelButtons(true, true);
        Hints::Show(kProductHint, _selectionTutorial);
    } else {
        _cookiesPanel->Hide();
        ReportFinished();
    }
}

}  // namespace nursery::kitchen
