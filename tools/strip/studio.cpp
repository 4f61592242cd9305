/*
 * Draws the planned shots one after another in an offscreen window and collects them in a single
 * picture. The skeleton, camera and label are set up once and shared; for each shot the pose and
 * the text change, a frame is drawn, and its middle is copied into the shot's cell. The order of
 * setup matters: the view decides the cell's height, the cell decides the window, and the camera
 * and canvas are measured from that window.
 */
#include "tools/strip/studio.h"

#include "engine/loop/frame.h"
#include "engine/platform/offscreen.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "tools/strip/shots.h"

namespace nursery {
namespace {

constexpr int kLabelHeight = 20;
constexpr float kLabelFontSize = 14;
constexpr int kGap = 2;
constexpr float kMargin = 1.04f;
constexpr float kTallestView = 3;  // Times its width.
constexpr Color kInk = Color::Hex(0x4a3340);
constexpr Color kBackdrop = Color::Hex(0xdcebf0);
constexpr Color32 kGrid{255, 255, 255, 255};

// One view for all shots, so that they share a scale and nothing jumps between frames. It is the
// union of their bounds unless a view is given, and the margin is added to either. A view 1 wide
// and 6 high grows to 1.04 by 6.24, then is widened to 2.08 to stay within three times its width.
// The skeleton is left in the last shot's pose.
Rect ChooseView(Skeleton& skeleton, const std::vector<Shot>& shots, const std::vector<float>& given) {
    Rect view = skeleton.Bounds();
    for (const Shot& shot : shots) {
        shot.Stage(skeleton);
        view = &shot == &shots.front() ? skeleton.Bounds() : view.Union(skeleton.Bounds());
    }
    // The SVG's y grows downwards and the scene's upwards, so y changes sign and top and bottom
    // trade places: 0,0,100,200 spans y from -200 to 0 before scaling.
    if (!given.empty()) view = {Vec2(given[0], -given[3]) / kPixelsPerUnit, Vec2(given[2], -given[1]) / kPixelsPerUnit};
    if (view.IsEmpty()) throw std::runtime_error("there is nothing in view");
    const Vec2 size = view.Size() * kMargin;
    return Rect::Around(view.Center(), {std::max(size.x, size.y / kTallestView), size.y});
}

/// The game lays itself out only for wide windows, so the cell is the middle of one.
IVec2 OpenWindowAround(IVec2 cell) {
    // Makes the window about twice as wide as high. A cell of 230 by 320 gives half = 161 and a
    // margin of 207 by 1, hence a window of 644 by 322. The margin is also where the cell's corner
    // lies in the drawn frame.
    const int half = std::max(cell.x / 2, cell.y) / 2 + 1;
    const IVec2 margin{half * 2 - cell.x / 2, half - cell.y / 2};
    Screen::SetWindowSize(cell + 2 * margin);
    Screen::LayOutAnew();
    UseOffscreenSurface();
    return margin;
}

// Scaled so that the view's width fills the cell, not the window. Moving the camera up by half a
// label's height moves the rig down, which frees the top of the cell for the text. Needs the
// window's final height.
void AddCamera(Scene& scene, const Rect& view, int cellWidth) {
    const float unitsPerPixel = view.Size().x / static_cast<float>(cellWidth);
    auto& camera = scene.Create("Camera").Add<Camera>();
    camera.backgroundColor = kBackdrop;
    camera.SetOrthographicSize(Screen::Height() * unitsPerPixel / 2);
    camera.transform().SetPosition(view.Center() + Vec2(0, kLabelHeight * unitsPerPixel / 2));
}

Text& AddLabel(Scene& scene, IVec2 cell) {
    auto& canvas = scene.Create("Canvas").Add<Canvas>(RenderMode::Overlay, Screen::Size());
    RectTransform& rect = AddRect(canvas.object(), "Label", Vec2(cell.x - 2 * kGap, kLabelHeight));
    // From the middle of the cell to the middle of its top strip: 150 for a cell 320 high.
    rect.SetAnchoredPosition(Vec2(0, (cell.y - kLabelHeight) / 2));
    auto& label = rect.object().Add<Text>();
    label.color = kInk;
    label.style = {.fontSize = kLabelFontSize, .alignment = TextAnchor::MiddleLeft, .bestFit = true};
    return label;
}

void Paste(const Pixels& source, IVec2 from, IVec2 size, Pixels& picture, IVec2 to) {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) picture.At(to.x + x, to.y + y) = source.At(from.x + x, from.y + y);
    }
}

}  // namespace

Pixels DrawStrips(const StripOptions& options) {
    Scene& scene = SceneManager::CreateEmpty("Strip");
    auto& skeleton = scene.Create("Rig").Add<Skeleton>();
    skeleton.SetRig(options.rig);  // Unlike the constructor, this throws for a rig that is not there.
    // The rig must be set by now, as the plan asks the skeleton for its rig name and skins.
    const std::vector<Shot> shots = PlanShots(skeleton, options);
    const Rect view = ChooseView(skeleton, shots, options.view);

    const float viewHeight = static_cast<float>(options.cellWidth) * view.Size().y / view.Size().x;
    const IVec2 cell{options.cellWidth, static_cast<int>(viewHeight) + kLabelHeight};
    const IVec2 margin = OpenWindowAround(cell);
    AddCamera(scene, view, cell.x);
    Text& label = AddLabel(scene, cell);

    IVec2 cells{0};
    for (const Shot& shot : shots) cells = glm::max(cells, shot.cell + 1);
    // Filled with the grid colour, which stays visible in the gap to the right of and below each
    // cell. With cells 230 wide, column 3 starts at 3 * 232 = 696.
    Pixels picture(cells.x * (cell.x + kGap), cells.y * (cell.y + kGap), kGrid);
    for (const Shot& shot : shots) {
        shot.Stage(skeleton);
        label.text = shot.label;
        Frame::Update(0);
        Frame::Draw();
        Paste(Graphics::ReadFrame(), margin, cell, picture, shot.cell * (cell + kGap));
        Frame::Finish();
    }
    return picture;
}

}  // namespace nursery
