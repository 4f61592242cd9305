/*
 * Reads an app's description out of its Android store page by searching for fixed pieces of HTML.
 * The icon comes first and is required: without it the page is saved to a cache file and yields
 * nothing. The other fields are optional, and each search starts where the last successful one
 * ended, so the searches must run in the order in which the fields stand in the page.
 */
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "framework/core/app_store/application_info_loader.h"
#include "framework/core/app_store/store_page.h"
#include "framework/core/utils/encodings.h"

namespace nursery {

namespace {

// A very long page begins with scripts, whose text could be taken for the markers.
constexpr std::size_t kLongPageBytes = 400000;
// Must not exceed kLongPageBytes, as remove_prefix may not go past the end. A page of 400001 bytes
// keeps its last 50001; one of 400000 is read whole.
constexpr std::size_t kLongPageStart = 350000;

constexpr std::size_t kLongestDescription = 100;
constexpr std::size_t kCutDescription = 95;

using Found = std::optional<std::string>;

// Passes over images whose address lacks the size mark. It moves the caller's reader even when it
// fails, which is acceptable only because the parse ends there.
Found FindIcon(PageReader& page) {
    while (page.Skip("<img src=\"")) {
        Found address = page.TakeUntil("\"");
        if (address && address->find("=w240") != std::string::npos) return address;
    }
    return std::nullopt;
}

Found FindName(PageReader& page) {
    return page.Skip("itemprop=\"name\">") && page.Skip(">") ? page.TakeUntil("<") : std::nullopt;
}

// The marker stops inside a path, so /store/apps/developer?id=5 gives eloper?id=5, and
// ParseAndroidPage puts androidAccountIdPrefix in front again.
Found FindAccount(PageReader& page) {
    return page.Skip("href=\"/store/apps/dev") ? page.TakeUntil("\"") : std::nullopt;
}

Found FindScreenshot(PageReader& page) {
    return page.Skip("data-screenshot-item-index=") && page.Skip("srcset=\"") ? page.TakeUntilAnyOf(" \"")
                                                                              : std::nullopt;
}

Found FindDescription(PageReader& page) {
    return page.Skip("<meta itemprop=\"description\"") && page.Skip("content=\"") ? page.TakeUntil("\">")
                                                                                  : std::nullopt;
}

Found FindVersion(PageReader& page) {
    return page.Skip(">Current Version<") && page.SkipToOneBefore(".") ? page.TakeUntil("<") : std::nullopt;
}

/// Moves on only if the whole search succeeds.
Found TryToFind(PageReader& page, Found (*find)(PageReader&)) {
    // A search may pass its first marker and miss its second. Without the copy, the reader would
    // then stand too far on for the next fields.
    PageReader trial = page;
    Found found = find(trial);
    if (found) page = trial;
    return found;
}

// Counts UTF-8 characters by their first bytes, so that the cut does not split one. A text of 100
// characters stays whole; one of 101 keeps its first 95 and gets three dots.
std::string Shorten(const std::string& text) {
    std::vector<std::size_t> characterStarts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isContinuation = (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U;
        if (!isContinuation) characterStarts.push_back(i);
    }
    return characterStarts.size() > kLongestDescription ? text.substr(0, characterStarts[kCutDescription]) + "..."
                                                        : text;
}

void KeepForDeveloper(std::string_view page) {
    const auto file = Storage::TemporaryCacheFolder() / "LastPageAdContent.data";
    if (const auto error = WriteFileSafely(file, page))
        Log::Warning("Cannot write {}: {}", file.string(), error.message());
}

}  // namespace

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view data) {
    if (data.size() > kLongPageBytes) data.remove_prefix(kLongPageStart);
    PageReader page(data);

    const Found icon = FindIcon(page);
    if (!icon) {
        Log::Warning("Parse wrong Applciation page");
        KeepForDeveloper(data);
        return info = std::nullopt;
    }

    // Adds to the info the loader already holds, so a bundleId set before the request is kept.
    ApplicationInfo& app = info ? *info : info.emplace();
    app.iconURL() = *icon;
    if (const Found name = TryToFind(page, FindName)) app.name() = Utils::UnencodeHtml(*name);
    if (const Found id = TryToFind(page, FindAccount))
        app.accountId() = std::string(ApplicationInfo::androidAccountIdPrefix) + *id;
    if (const Found screenshot = TryToFind(page, FindScreenshot)) app.SetImageURL(*screenshot);
    if (const Found description = TryToFind(page, FindDescription)) app.description = Shorten(*description);
    if (const Found version = TryToFind(page, FindVersion)) app.version = *version;
    return info;
}

}  // namespace nursery
