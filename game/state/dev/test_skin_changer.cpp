/*
 * Three keys drive one index into the skins: reset clears the sprite, and the other two put on a
 * neighbouring skin with its own scale.
 */
#include "game/state/dev/test_skin_changer.h"

namespace nursery {

void TestSkinChanger::Update() {
    if (Input::WasKeyPressed(_resetKey)) {
        _skinnedSprite->sprite = {};
        _skinIndex = 0;
    }
    const int count = static_cast<int>(_skins.size());
    if (count == 0) return;
    if (Input::WasKeyPressed(_rightSwitchKey)) Apply((_skinIndex + 1) % count);
    // With four skins this goes 3, 2, 1, 3; with a single one it stays at 0.
    if (Input::WasKeyPressed(_leftSwitchKey)) Apply(_skinIndex > 1 ? _skinIndex - 1 : count - 1);
}

void TestSkinChanger::Apply(int index) {
    _skinIndex = index;
    _skins[index].PutOn(*_skinnedSprite);
    _skinnedSprite->transform().SetLocalScale(_skins[index]._localScale);
}

}  // namespace nursery
