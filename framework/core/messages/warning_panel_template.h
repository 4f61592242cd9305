#pragma once

namespace nursery {

class SceneObject;

/// The template "WarningPanel": a dim over the screen, and a box that grows about whichever parts are shown.
void WarningPanelTemplate(SceneObject& root);

}  // namespace nursery
