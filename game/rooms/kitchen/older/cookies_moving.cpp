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
void Swallowed(int& count) {
    RightPanel& list = OlderRoomView::Right();
    list.OffButtons(true);
    if (count < CookiesMoving::kCookiesPerStep) return;
    count = 0;
    list.NoClose = false;
    list.ShowRightPanel(false);
    OlderRoomView::Left().OffChooseAll();
    OlderRoomView::UnlockLeft();
    KitchenView::instance->NextStepGame();
}

/// Sends a copy of the button's cookie to the baby's mouth, counting it in `count`; the baby eats it on the way.
void SendCookie(Component& button, SceneObject& flightLayer, Ref<Image>& gTmp, int& count) {
    const Image& icon = button.object()["Icon"].Get<Image>();
    if (!gTmp) gTmp = flightLayer.AddChild("Cookie").Add<Image>();
    gTmp->raycastTarget = false;
    gTmp->sprite = icon.sprite;
    gTmp->preserveAspect = true;
    gTmp->rect().SetSize(icon.rect().Size());
    gTmp->object().SetActive(true);
    gTmp->transform().SetPosition(icon.transform().Position());
    gTmp->transform().SetLocalScale(1);

    std::vector<Vec3> route{gTmp->transform().Position()};
    for (const auto& point : MolloControllerKitchen::instanse->MouthPointsKooking) {
        route.emplace_back(Camera::Main()->WorldToScreen(point->Position()), 0);
    }
    OlderRoomView::Right().OffButtons(false);
    ++count;
    Tween::Scale(gTmp->transform(), kBiteScale, kFlightSeconds);
    Tween::MoveAlong(gTmp->transform(), std::move(route), kFlightSeconds, PathType::CatmullRom);
    MyUtils::Wait(kBiteTime, Bind(gTmp, [cookie = gTmp] { cookie->object().SetActive(false); }));
    MyUtils::Wait(kNoticeSeconds, Bind(&button, &Munch));
    MyUtils::Wait(kNextCookieSeconds, Bind(&button, [&count] { Swallowed(count); }));
}

}  // namespace

void CookiesMoving::BtnCookiesClick() {
    HideCloud();
    SendCookie(*this, *flightLayer, gTmp, Count);
}

void СookiesMove::OnButtonClick() {
    HideCloud();
    KitchenView::instance->ConfirmChoosItem();
    SendCookie(*this, *flightLayer, gTmp, Count);
}

}  // namespace nursery::kitchen
