/*
 * Builds the developer page in stages inside a routine, with a frame between them in which the
 * loading bar can be drawn. A running height links the stages: each places its part below that
 * height and moves it on, and the scroll content is resized to match. Build information comes
 * first, then the lines of controls, then the blocks of the extensions. Closing runs the closing
 * extensions before it returns to the scene named at the start.
 */
#include "framework/core/developer/hidden_window.h"

#include <algorithm>

#include "engine/loop/application.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/storage/preferences.h"
#include "framework/core/developer/access_gate_window.h"
#include "framework/core/developer/hidden_information.h"
#include "framework/core/developer/hidden_menu_extensions.h"
#include "framework/core/developer/scroll_bar.h"
#include "framework/core/developer/test_helper.h"
#include "framework/core/logging/catched_exception.h"
#include "framework/core/review/in_app_review.h"
#include "framework/core/settings/const_settings.h"

namespace nursery {

namespace {

using Ui = CanvasConstructor;

constexpr Color kPage{0, 0.208f, 0.208f, 1};
constexpr Color kLoadingVeil{0.6f, 0.6f, 0.6f, 0.7f};
constexpr Color kLoadingBar{0.3f, 1, 0.3f, 1};
constexpr Ui::Placement kLoadingBarPlace{.anchorMin{0.1f, 0.5f}, .anchorMax{0.2f, 0.5f}, .size{0, 70}};
constexpr float kTopMargin = 5;
constexpr float kFirstContentHeight = 1000;
constexpr float kInformationLineHeight = 30;
constexpr int kUtilitiesInWideRow = 7;
constexpr int kUtilitiesInNarrowRow = 4;

std::string BuildInformation() {
    const MachineInfo machine = Device::Current().Machine();
    std::string text = fmt::format("{0}: <b>{1}</b>\nZumo: <b>{1}</b> Quv: <b>{2}</b>\n", Utils::GetApplicationBundle(),
                                   Application::Version(), ConstSettings::version);
    text += fmt::format("Core: {}x{}hz {} RAM: {} GPU: {}\n", machine.processors, machine.megahertz, machine.system,
                        machine.memoryMegabytes, machine.graphicsMegabytes);
    HiddenMenuExtensions::RunBuildInfo(text);
    // `AddInformation` counts the line breaks and adds one, so a break left at the end would
    // reserve the height of an empty line.
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

/// Answers the number of rows that it added.
int AddUtilityRows(RectTransform& column) {
    const int perRow = Screen::Width() > Screen::Height() ? kUtilitiesInWideRow : kUtilitiesInNarrowRow;
    int rows = 0;
    Ref<RectTransform> row;
    HiddenMenuExtensions::RunUtility([&](int placed) -> RectTransform& {
        // The count starts at 0, so `row` is set before its first use. With 7 to a row, count 7
        // opens the second row.
        if (placed % perRow == 0) {
            row = Ui::AddHorizontal(column);
            ++rows;
        }
        return *row;
    });
    return rows;
}

int AddListenersLines(RectTransform& column) {
    int lines = 0;
    // Goes through a copy, so that a listener may change the list while the loop runs.
    for (const auto& listener : std::vector(HiddenInformation::onCreateGUI)) {
        // Only a listener that succeeds counts as a line, and so adds to the height of the column.
        if (listener && Utils::Attempt("Hidden menu onCreateGUI", [&] { listener(column); })) ++lines;
    }
    return lines;
}

}  // namespace

HiddenWindow& HiddenWindow::Open(std::string backToSceneName, RectTransform& parent) {
    auto& window = Ui("HiddenMenu", parent).baseObject->Add<HiddenWindow>();
    window.backToSceneName = std::move(backToSceneName);
    window.StartRoutine(window.Build());
    return window;
}

Routine HiddenWindow::Build() {
    // Turns screen pixels into canvas units: an offset of 100 on a screen 2000 high, with a canvas
    // 1000 high, gives 1000 * 100 / 2000 = 50.
    const float safeAreaTopOffset = Get<RectTransform>().Size().y * Screen::SafeArea().min.y / Screen::Height();
    float height = safeAreaTopOffset + kTopMargin;
    co_await NextFrame();
    AddMainContainer();
    co_await NextFrame();
    ShowProgress(height, 0.4f);
    co_await NextFrame();
    height += AddInformation(height);
    ShowProgress(height, 0.5f);
    co_await NextFrame();
    height += AddControlLines(height);
    ShowProgress(height, 0.7f);
    co_await NextFrame();
    // The blocks move `height` on through the reference, unlike the two stages above, which answer
    // the amount to add.
    HiddenMenuExtensions::RunGUIBlock(*mainContentTran, height);
    ShowProgress(height, 1);
    // The parent is the veil over the page, so the bar and the veil go together.
    loadProgressRect->object().parent()->Destroy();
}

void HiddenWindow::AddMainContainer() {
    object().Add<Image>(kPage);
    const auto [mainScrollRect, content] = Ui::AddRectView(Get<RectTransform>(), kFirstContentHeight);
    const Rect safe = Screen::SafeArea();
    // Only the left and right edges follow the safe area. The view keeps its full height, and
    // `Build` starts the content lower instead.
    mainScrollRect.SetAnchors({safe.min.x / Screen::Width(), 0}, {safe.max.x / Screen::Width(), 1});
    mainScrollRect.SetSizeDelta(Vec2(0));
    content.SetAnchoredPosition({-rightScrollOffset / 2, 0});
    mainContentTran = content;
    ScrollBar::AddTo(mainScrollRect.Get<ScrollView>(), rightScrollOffset);

    RectTransform& loading = Ui::AddObject("Loading", mainScrollRect, {});
    loading.object().Add<Image>(kLoadingVeil);
    loadProgressRect = Ui::AddObject("Progress", loading, kLoadingBarPlace);
    loadProgressRect->object().Add<Image>(kLoadingBar);
}

void HiddenWindow::ShowProgress(float height, float barEnd) {
    mainContentTran->SetSizeDelta({-rightScrollOffset, height});
    // Only the right anchor moves, so the bar grows from a fixed left edge: at 0.4 it spans 0.1 to
    // 0.4 of the width.
    loadProgressRect->SetAnchors(kLoadingBarPlace.anchorMin, {barEnd, kLoadingBarPlace.anchorMax.y});
}

float HiddenWindow::AddInformation(float top) {
    const std::string information = BuildInformation();
    // Text with two breaks has three lines and gets 3 * 30 = 90 units.
    const auto lines = std::count(information.begin(), information.end(), '\n') + 1;
    const float height = kInformationLineHeight * static_cast<float>(lines);

    Text& text = Ui::AddText(information, *mainContentTran, height, top);
    text.style.alignment = TextAnchor::UpperCenter;
    text.style.fontSize = kInformationLineHeight;
    text.color = kWhite;
    text.outlineWidth = 1;
    return height;
}

float HiddenWindow::AddControlLines(float top) {
    RectTransform& column = Ui::AddVertical(*mainContentTran);
    AddFixedControls(Ui::AddHorizontal(column));
    // The 1 stands for the row of fixed controls. With two utility rows, one listener and two
    // extension lines, the column is six lines high.
    int lines = 1 + AddUtilityRows(column);
    lines += AddListenersLines(column);
    lines += HiddenMenuExtensions::RunGUILine(column);

    const float height = singleControllLineHeight * static_cast<float>(lines);
    // With pivot and anchors at the top, the column hangs from the upper edge of the content, so a
    // position of `-top` puts its own upper edge exactly that far down.
    column.SetPivot({0, 1});
    column.SetAnchors({0, 1}, {1, 1});
    column.SetSizeDelta({0, height});
    column.SetAnchoredPosition({0, -top});
    return height;
}

void HiddenWindow::AddFixedControls(RectTransform& row) {
    Ui::AddButton(row, "Rate app", [] { InAppReview::Launch(); });
    Ui::AddToggle(row, "Test Helper", static_cast<bool>(TestHelper::Instance()),
                  [](Ui::ChangeToggle&, bool isOn) { TestHelper::SetShown(isOn); });
    Ui::AddButton(row, "Clear data", &Preferences::DeleteAll);
    Ui::AddButton(row, "Close", Bind(this, &HiddenWindow::CloseWindow));
}

void HiddenWindow::CloseWindow() {
    // If the scene cannot be loaded, the page stays open and another press of "Close" runs these
    // extensions again, so they must bear repetition.
    HiddenMenuExtensions::RunOnClosed();
    ReturnToScene(object(), backToSceneName);
}

}  // namespace nursery
