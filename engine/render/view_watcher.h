#pragma once

#include "engine/scene/component.h"

namespace nursery {

/// Tells when the renderer on its object (or the first below it) leaves the main camera's view. It works whether or
/// not frames are drawn. Something that starts out of view must come into it first; being deactivated is not leaving.
class ViewWatcher final : public Component {
public:
    Event<> OnLeftView;

    /// As of the last late update.
    bool IsInView() const { return _isInView; }

private:
    void LateUpdate() override;
    void OnDisable() override { _isInView = false; }

    bool _isInView = false;
};

}  // namespace nursery
