#include "game/rooms/kitchen/older/cookies_moving.h"

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/rooms/kitchen/cookie_flight.h"
#include "game/rooms/kitchen/older/kitchen_view.h"
#include "game/rooms/kitchen/older/mollo_controller_kitchen.h"
#include "game/state/clouds/cloud.h"
#include "game/state/utils/my_utils.h"

namespace nursery::kitchen {
namespace {

using namespace cookie_flight;

constexpr float kNextCookieSeconds = 4.2f;
/// A cookie is a third of what a drink gives: a sixth in the bottle run, a ninth in the porridge run.
constexpr float kBottleRunShare = 16.66666f;
constexpr float kPorridgeRunShare = 11.11111f;

void HideCloud() {
    if (Cloud::instance && Cloud::instance->IsShow()) OlderRoomView::HideCloud();
}

void Munch() {
    MolloControllerKitchen::instanse->AddAnim({"3_Cookie", "3_Like", "3_Idle"});
    KitchenView& view = *KitchenView::instance;
    view.SetIndicator(kSatietySeconds, view.firstGame ? kBottleRunShare : kPorridgeRunShare);
}

/// The list lets the next cookie be tapped; the last cookie of a step closes it, and the view goes on.
void Swallowed() {
    RightPanel& list = OlderRoomView::Right();
    list.OffButtons(true);
    if (СookiesMove::EatenInStep() < CookiesMoving::kCookiesPerStep) return;
    CookiesMoving::Count = СookiesMove::Count = 0;
    list.NoClose = false;
    list.ShowRightPanel(false);
    OlderRoomView::Left().OffChooseAll();
    OlderRoomView::UnlockLeft();
    KitchenView::instance->NextStepGame();
}

/// Shows the flying copy of the button's cookie where the button's own picture lies, made on the first throw.
Image& PoseFlyingCookie(const Component& button, SceneObject& flightLayer, Ref<Image>& gTmp) {
    const Image& icon = button.object()["Icon"].Get<Image>();
    if (!gTmp) gTmp = flightLayer.AddChild("Cookie").Add<Image>();
    gTmp->raycastTarget = false;
    gTmp->sprite = icon.sprite;
    gTmp->preserveAspect = true;
    gTmp->rect().SetSize(icon.rect().Size());
    gTmp->object().SetActive(true);
    gTmp->transform().SetPosition(icon.transform().Position());
    gTmp->transform().SetLocalScale(1);
    return *gTmp;
}

/// From where the cookie is to the baby's mouth, on the screen that the cookie is drawn on.
std::vector<Vec3> RouteToMouth(const Image& cookie) {
    std::vector<Vec3> route{cookie.transform().Position()};
    for (const auto& point : MolloControllerKitchen::instanse->MouthPointsKooking) {
        route.emplace_back(Camera::Main()->WorldToScreen(point->Position()), 0);
    }
    return route;
}

/// Sends a copy of the button's cookie to the baby's mouth, counting it in `count`, the count of the button's kind;
/// the baby eats it on the way.
void SendCookie(Component& button, SceneObject& flightLayer, Ref<Image>& gTmp, int& count) {
    Image& cookie = PoseFlyingCookie(button, flightLayer, gTmp);
    OlderRoomView::Right().OffButtons(false);
    ++count;
    Tween::Scale(cookie.transform(), kBiteScale, kFlightSeconds);
    Tween::MoveAlong(cookie.transform(), RouteToMouth(cookie), kFlightSeconds, PathType::CatmullRom);
    MyUtils::Wait(kBiteTime, Bind(gTmp, [flying = gTmp] { flying->object().SetActive(false); }));
    MyUtils::Wait(kNoticeSeconds, Bind(&button, &Munch));
    MyUtils::Wait(kNextCookieSeconds, Bind(&button, &Swallowed));
}

}  // namespace

void CookiesMoving::BtnCookiesClick() {
    HideCloud();
    SendCookie(*this, *flightLayer, gTmp, Count);
}

void СookiesMove::OnButtonClick() {
    // The list passes on no tap while it slides away, after the step's last cookie: nor does this cookie.
    if (!OlderRoomView::Right().IsOpen) return;
    HideCloud();
    KitchenView::instance->ConfirmChoosItem();
    SendCookie(*this, *flightLayer, gTmp, Count);
}

}  // namespace nursery::kitchen
