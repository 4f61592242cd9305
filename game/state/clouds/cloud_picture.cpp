#include "game/state/clouds/cloud_picture.h"

namespace nursery {
namespace {

/// The clear space inside a cloud, in world units.
constexpr Vec2 kPictureBox{1.7f, 1.45f};

}  // namespace

void ShowInCloud(SpriteRenderer& picture, Sprite sprite, bool isMirrored) {
    picture.sprite = std::move(sprite);
    if (!picture.sprite) return;
    const Vec2 room = kPictureBox / picture.sprite.Size();
    const Vec2 scale = Vec2(isMirrored ? -1 : 1, 1) * std::min(room.x, room.y);
    picture.transform().SetLocalScale(scale);
    picture.transform().SetLocalPosition(-picture.sprite.Frame().Center() * scale);
}

}  // namespace nursery
