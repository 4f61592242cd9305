#pragma once

#include "engine/animation/skeleton.h"
#include "engine/ui/controls/button.h"

namespace nursery::kitchen {

enum class ShakeType { Bottle, Plate, Blender };

/// The tap target on a cooking rig of the older kitchen, shown when the filling is done. Each tap lets the rig's clip
/// "Shake" run on to its next stop mark; the fourth finishes the drink or the porridge. The bottle's shaker is named
/// "1" and the blender's "3", which is how the view knows the drink.
class Shake final : public Component {
public:
    /// With the shaker's name, once the drink is ready.
    static Event<const std::string&>& OnEndShake();

    // Set by the scene.
    ShakeType Type = ShakeType::Bottle;

    /// The parent's, found when it starts.
    Ref<Skeleton> anim;
    /// The last stop mark reached.
    int state = 0;
    /// The first tap is still to come.
    bool one = true;
    /// A tap is taken now.
    bool IsClick = true;

    void StartNew();
    void ShakeObject();
    void SetSkin(const std::string& skin);
    Routine Wait(float time, Action action);

private:
    void OnEnable() override;
    void OnDisable() override;

    void State_Event(const TrackEntry& entry, const std::string& name);
    void Chack();
    void EndAnim();
    void EndBottle();
    bool& TutorialFlag() const;
    bool IsDrink() const { return Type != ShakeType::Plate; }
};

}  // namespace nursery::kitchen
