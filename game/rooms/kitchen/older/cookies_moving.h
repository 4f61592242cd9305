#pragma once

#include "engine/ui/image.h"

namespace nursery::kitchen {

/// A cookie button of the older kitchen's list. A tap sends a copy of the cookie to the baby's mouth; the third cookie
/// of a step closes the list and the view goes on. Only one cookie is on its way at a time.
class CookiesMoving final : public Component {
public:
    static constexpr int kCookiesPerStep = 3;

    /// The cookies eaten in this step.
    static inline int Count = 0;

    // Set by the scene.
    /// Where the copies fly, above the list.
    Ref<SceneObject> flightLayer;

    /// The copy made by the last tap.
    Ref<Image> gTmp;

    void BtnCookiesClick();

private:
    void Munch() const;
    void Swallowed() const;
};

}  // namespace nursery::kitchen
