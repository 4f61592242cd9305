/*
 * Keeps one ordered list of named callbacks for each kind of menu extension, and runs a list when
 * the menu asks for it. The `Add` methods only store. The `Run` methods hand each function what
 * its kind needs, such as the text, a row or the height so far, and share one template for order,
 * failures and counting.
 */
#include "framework/core/developer/hidden_menu_extensions.h"

#include <algorithm>
#include <vector>

#include "engine/core/immortal.h"
#include "framework/core/logging/catched_exception.h"

namespace nursery {

namespace {

template <HiddenMenuExtension Kind, class Signature>
class ExtensionList {
public:
    static void Add(std::string name, std::function<Signature> function, int priority) {
        auto& all = Immortal<std::vector<Extension>>();
        // Looks for the first entry of strictly lower priority, so equals keep the order in which
        // they were added: adding A with 0, B with 5 and C with 0 gives B, A, C.
        const auto place = std::find_if(all.begin(), all.end(), [=](auto& each) { return each.priority < priority; });
        all.insert(place, {std::move(name), std::move(function), priority});
    }

    /// `call` gets each function, and the number of successes so far.
    template <class Call>
    static int Run(Call call) {
        int succeeded = 0;
        // The loop runs over a copy, so an extension may add another without invalidating it; the
        // new one waits for the next run.
        for (const Extension& extension : std::vector(Immortal<std::vector<Extension>>())) {
            const std::string failure =
                "Hidden menu attach " + EnumName(Kind) + " extension failed. Target: " + extension.name;
            // A failure leaves the count alone: if the third of four throws, the fourth is called
            // with 2 and the answer is 3.
            if (Utils::Attempt(failure, [&] { call(extension.function, succeeded); })) ++succeeded;
        }
        return succeeded;
    }

private:
    // Being nested, this is a separate type for each `Kind`, which gives each its own vector.
    // `Utilities` and `Lines` have the same signature and would otherwise share one.
    struct Extension {
        std::string name;
        std::function<Signature> function;
        int priority;
    };
};

using BuildInfos = ExtensionList<HiddenMenuExtension::BuildInfo, void(std::string&)>;
using Utilities = ExtensionList<HiddenMenuExtension::Utility, void(RectTransform&)>;
using Lines = ExtensionList<HiddenMenuExtension::GUILine, void(RectTransform&)>;
using Blocks = ExtensionList<HiddenMenuExtension::GUIBlock, float(RectTransform&, float)>;
using Closers = ExtensionList<HiddenMenuExtension::OnClosed, void()>;

}  // namespace

void HiddenMenuExtensions::AddBuildInfo(std::string name, std::function<void(std::string&)> extension, int priority) {
    BuildInfos::Add(std::move(name), std::move(extension), priority);
}

void HiddenMenuExtensions::AddUtility(std::string name, Control extension, int priority) {
    Utilities::Add(std::move(name), std::move(extension), priority);
}

void HiddenMenuExtensions::AddGUILine(std::string name, Control extension, int priority) {
    Lines::Add(std::move(name), std::move(extension), priority);
}

void HiddenMenuExtensions::AddGUIBlock(std::string name, std::function<float(RectTransform&, float)> extension,
                                       int priority) {
    Blocks::Add(std::move(name), std::move(extension), priority);
}

void HiddenMenuExtensions::AddOnClosed(std::string name, std::function<void()> extension, int priority) {
    Closers::Add(std::move(name), std::move(extension), priority);
}

int HiddenMenuExtensions::RunBuildInfo(std::string& text) {
    return BuildInfos::Run([&](auto& extension, int) { extension(text); });
}

int HiddenMenuExtensions::RunUtility(const std::function<RectTransform&(int)>& currentRow) {
    return Utilities::Run([&](auto& extension, int placed) { extension(currentRow(placed)); });
}

int HiddenMenuExtensions::RunGUILine(RectTransform& column) {
    return Lines::Run([&](auto& extension, int) { extension(column); });
}

int HiddenMenuExtensions::RunGUIBlock(RectTransform& content, float& height) {
    // Each block starts where the last one ended. One that throws leaves the height as it was,
    // since the assignment comes after the call.
    return Blocks::Run([&](auto& extension, int) { height = extension(content, height); });
}

int HiddenMenuExtensions::RunOnClosed() {
    return Closers::Run([](auto& extension, int) { extension(); });
}

}  // namespace nursery
