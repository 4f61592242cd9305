#pragma once

#include "engine/animation/skeleton.h"
#include "game/rooms/bedroom/skins.h"

namespace nursery::bedroom {

/// Gives a skeleton that is no `BedRoomPerson` a pacifier, which its clips' events "NippleTurnOn" and "NippleTurnOff"
/// show and hide.
class NippleMinigamePerson final : public Component {
public:
    // Set by the scene.
    Ref<SpriteRenderer> _nippleRenderer;
    InstrumentSkins _nippleSkins;

    const InstrumentSkins& NippleSkins() const { return _nippleSkins; }
    /// An index that names no pacifier does nothing.
    void SetNippleSkin(int index) { Wear(*_nippleRenderer, _nippleSkins, index); }

private:
    void Wake() override { _animator = Get<Skeleton>(); }
    void Start() override { _animator->OnClipEvent += Bind(this, &NippleMinigamePerson::State_Event); }

    void State_Event(const TrackEntry&, const std::string& name) {
        if (name == "NippleTurnOn") _nippleRenderer->object().SetActive(true);
        if (name == "NippleTurnOff") _nippleRenderer->object().SetActive(false);
    }

    Ref<Skeleton> _animator;
};

}  // namespace nursery::bedroom
