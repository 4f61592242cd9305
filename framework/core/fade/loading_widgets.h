#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace nursery {

/// Shows the running transition's progress for as long as it is enabled.
class LoadingWidget : public Component {
protected:
    virtual void Reset() { Show(0); }
    virtual void Show(float progress) = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

class Image;
class Text;

/// Fills the image on its object.
class LoadingIndicator final : public LoadingWidget {
    void Wake() override;
    void Show(float progress) override;

    Ref<Image> indicator;
};

/// Writes a percentage into the text on its object.
class LoadingPercent final : public LoadingWidget {
    void Wake() override;
    void Reset() override;
    void Show(float progress) override;

    Ref<Text> percent_field;
};

/// Stretches its rectangle from its left anchor over that share of its parent.
class LoadingProgressRect final : public LoadingWidget {
    void Show(float progress) override;
};

}  // namespace nursery
