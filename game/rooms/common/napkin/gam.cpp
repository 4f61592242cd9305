#include "game/rooms/common/napkin/gam.h"

namespace nursery {
namespace {

constexpr float kAppearDelay = 0.25f;
constexpr float kFaintAlpha = 0.4f;
constexpr float kProgressPerPass = 0.21f;

}  // namespace

void Gam::OnEnable() {
    if (!IsMove) return;
    sprite->SetAlpha(0);
    Invoke(&Gam::Appear, kAppearDelay);
}

void Gam::DownColor() {
    if (progress) progress->SetValue(progress->Value() + kProgressPerPass);
    sprite->SetAlpha(std::min(sprite->color.a, 1.0f) - step);
}

bool Gam::IsDown() {
    // Three passes leave a hair more than this, by rounding, so it takes a fourth.
    if (sprite->color.a <= kFaintAlpha) sprite->SetAlpha(0);
    return sprite->color.a == 0;
}

}  // namespace nursery
