/*
 * Finds pictures that reach the GPU only through the drawing of a frame. At the end of a frame's
 * updates LateUpdate lists the watched textures not yet uploaded, and the next frame's Update
 * reports those that have been uploaded since. Both Watch functions put the component into the
 * room and fill its list of pictures; the free functions tap, step and ask about memory around it.
 */
#include "tests/harness/wardrobe_pictures.h"

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/content/loaded_art.h"
#include "engine/platform/device.h"
#include "game/rooms/gameroom/clothes/wardrobe.h"

namespace nursery {

WardrobePictures& WardrobePictures::Watch(SceneObject& room, SceneObject& panel, std::span<const char* const> sheets) {
    auto& watch = room.AddChild("WardrobePictures").Add<WardrobePictures>();
    watch._wardrobe = panel;
    for (const char* sheet : sheets) {
        // One entry for each texture, so a sheet of several textures stands in the list several
        // times under the same name.
        for (const auto& texture : Content::GetArt(sheet)->textures) watch._pictures.push_back({sheet, texture});
    }
    return watch;
}

WardrobePictures& WardrobePictures::Watch(SceneObject& room, SceneObject& wardrobe, std::string_view rigPart) {
    WardrobePictures& watch = Watch(room, wardrobe, gameroom::kWardrobeSheets);
    if (rigPart.empty()) return watch;
    const auto rig = Content::GetArt("rigs/baby");
    for (int page = 0; page < std::ssize(rig->textures); ++page) {
        // The textures and the baked pages run in parallel: the same index tells a page's part and
        // gives its picture.
        if (rig->baked.pages[page].part != rigPart) continue;
        watch._pictures.push_back({fmt::format("rigs/baby {}", rigPart), rig->textures[page]});
    }
    return watch;
}

void TapAsDrawn(Game& game, std::string_view path) {
    game.Down(game.PlaceOf(path));
    game.Bench(game.FrameSeconds());
    game.Up();
    game.Bench(game.FrameSeconds());
}

bool HappensAsTheSceneIsLeft(Game& game, const std::function<bool()>& happens) {
    bool hasHappened = false;
    for (float waited = 0; probe::IsLoading() && waited < Game::kPatience; waited += game.FrameSeconds()) {
        game.Step();
        // `happens` is asked after every step, even once it has held, so a condition that counts
        // or records sees all the frames.
        hasHappened |= happens();
    }
    return hasHappened;
}

bool IsAnyPrepared(std::span<const char* const> sheets) {
    return std::ranges::any_of(sheets, [](const char* sheet) {
        return std::ranges::any_of(Content::GetArt(sheet)->textures,
                                   [](const auto& texture) { return texture->IsPrepared(); });
    });
}

std::string WardrobePictures::Held() const {
    std::string held;
    for (const Picture& picture : _pictures) {
        // A sheet with two textures in memory is named twice, and with none in memory the text is
        // empty.
        if (picture.texture->IsPrepared()) held += (held.empty() ? "" : " ") + picture.name;
    }
    return held;
}

bool WardrobePictures::BenchUntilOpen(Game& game, float mostSeconds) {
    // A wardrobe that is open already costs no frame here. One that does not open in time gives
    // false, after the same look.
    for (float waited = 0; !_wardrobe->IsActiveInHierarchy() && waited < mostSeconds; waited += game.FrameSeconds()) {
        game.Bench(game.FrameSeconds());
    }
    game.Look("its first frame open");
    return _wardrobe->IsActiveInHierarchy();
}

void WardrobePictures::Update() {
    // Nothing but the drawing sends pictures between the end of a frame's updates and the next frame, out of a load.
    if (!Device::Current().IsScripted()) {
        for (const Picture* picture : _unsent) {
            // `_frame` has not moved on yet: a picture listed when LateUpdate counted frame 7 and
            // sent by that frame's drawing is reported as "frame 7".
            if (picture->texture->IsUploaded()) late.push_back(fmt::format("frame {}: {}", _frame, picture->name));
        }
    }
    _unsent.clear();
}

void WardrobePictures::LateUpdate() {
    ++_frame;
    _unsent.clear();
    // Under script nothing is fetched ahead: the drawing sends what it draws, as it always has.
    if (Device::Current().IsScripted()) return;
    framesOpen += _wardrobe->IsActiveInHierarchy() ? 1 : 0;
    for (const Picture& picture : _pictures) {
        // These point into `_pictures`, which must not grow between here and the next Update.
        if (!picture.texture->IsUploaded()) _unsent.push_back(&picture);
    }
}

}  // namespace nursery
