#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace nursery {

/// Shows one of several sprites on an image.
class ImageSpriteSwitcher final : public Component {
public:
    /// The one on its own object when not set.
    Ref<Image> image;
    /// An empty entry hides the image.
    std::vector<Sprite> sprites;

    /// The id wraps round. A negative one, or having no sprites, changes nothing.
    void ChangeSprite(int id) {
        if (sprites.empty() || id < 0) return;
        image->sprite = sprites[static_cast<std::size_t>(id) % sprites.size()];
        image->color = image->sprite ? kWhite : kClear;
    }

private:
    void Wake() override {
        if (!image) image = Get<Image>();
    }
};

}  // namespace nursery
