#pragma once

#include <functional>
#include <string>

#include "framework/core/utils/enum_names.h"

namespace nursery {

class RectTransform;

enum class HiddenMenuExtension { BuildInfo, Utility, GUILine, GUIBlock, OnClosed };
NURSERY_ENUM_NAMES(HiddenMenuExtension, BuildInfo, Utility, GUILine, GUIBlock, OnClosed)

/// What modules add to the developer menu without the menu knowing them. `app/` adds them under the name that the log
/// calls them, such as "QuvSettings.AddUnlockProgressToHiddenMenu".
///
/// The extensions of a kind run from the highest priority down. One that throws is logged and does not count, and the
/// others still run.
class HiddenMenuExtensions {
public:
    using Control = std::function<void(RectTransform& parent)>;

    /// Appends lines to the build information.
    static void AddBuildInfo(std::string name, std::function<void(std::string& text)> extension, int priority = 0);
    /// Adds one control to a row.
    static void AddUtility(std::string name, Control extension, int priority = 0);
    /// Adds one line to the column of rows.
    static void AddGUILine(std::string name, Control extension, int priority = 0);
    /// Builds a block below that height of the page's content, and answers the new height.
    static void AddGUIBlock(std::string name, std::function<float(RectTransform& content, float height)> extension,
                            int priority = 0);
    static void AddOnClosed(std::string name, std::function<void()> extension, int priority = 0);

    // For the menu. Each answers how many extensions succeeded.
    static int RunBuildInfo(std::string& text);
    /// `currentRow` is asked before each extension, with the number that have succeeded so far.
    static int RunUtility(const std::function<RectTransform&(int placed)>& currentRow);
    static int RunGUILine(RectTransform& column);
    static int RunGUIBlock(RectTransform& content, float& height);
    static int RunOnClosed();
};

}  // namespace nursery
