#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "tests/harness/game.h"

namespace nursery {

/// The wardrobe's pictures, the clothes' sheets, looked at in every frame that is drawn as the window draws it.
/// Whatever a frame draws of them must be on the GPU by the end of its updates: one that the drawing has to send first
/// is a frame that shows it late, and long. Put on a room that has loaded, after its own components, which it then
/// looks after. The panel that shows them is a game room's wardrobe, or the older hub's gift.
class WardrobePictures final : public Component {
public:
    /// How long a room is drawn to load and settle before its wardrobe is wanted.
    static constexpr float kSettleSeconds = 4;
    /// At most from the wardrobe being wanted to its opening: a few frames on a quiet machine, but the threads that
    /// decode its pictures take real time, which the sanitizers on a busy machine stretch past three seconds of frames.
    static constexpr float kMostWait = 12;

    /// Watches the room's wardrobe, or the panel named as it, and with `rigPart` that page of the baby's rig too.
    static WardrobePictures& Watch(SceneObject& room, SceneObject& wardrobe, std::string_view rigPart = {});
    /// Watches those sheets, which the panel alone shows.
    static WardrobePictures& Watch(SceneObject& room, SceneObject& panel, std::span<const char* const> sheets);

    /// The sheets and pages of them that are in memory, by name, "sheets/clothes_hats" or "rigs/baby wardrobe", in
    /// the order of the wardrobe's tabs, or of the sheets watched.
    std::string Held() const;

    /// Draws frame after frame, as the window does, until the wardrobe has opened or that long has passed, and tells
    /// whether it has; then looks at its first frame open.
    bool BenchUntilOpen(Game& game, float mostSeconds);

    /// Each frame whose drawing sent one of them, with that one.
    std::vector<std::string> late;
    /// The frames drawn with the wardrobe open.
    int framesOpen = 0;

private:
    struct Picture {
        std::string name;
        std::shared_ptr<Texture> texture;
    };

    /// Those that the drawing of the frame before sent.
    void Update() override;
    /// Those that its drawing will have to send if it draws them.
    void LateUpdate() override;

    Ref<SceneObject> _wardrobe;
    std::vector<Picture> _pictures;
    std::vector<const Picture*> _unsent;
    int _frame = 0;
};

/// Taps there in frames drawn as the window draws them, in which what waits on pictures being sent, or frees them,
/// acts as it does in play.
void TapAsDrawn(Game& game, std::string_view path);

/// Steps by script through the change of scene under way, in whose first frame what is on its way may come, as it may
/// while the screen darkens; tells whether `happens` held in any of its frames.
bool HappensAsTheSceneIsLeft(Game& game, const std::function<bool()>& happens);

/// Whether any picture of those sheets is in memory.
bool IsAnyPrepared(std::span<const char* const> sheets);

}  // namespace nursery
