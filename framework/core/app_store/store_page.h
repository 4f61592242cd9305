#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/net/web_request.h"

namespace nursery {

/// Requests a page as a browser would, and calls back on a later frame. An empty address fails without connecting.
std::shared_ptr<WebRequest> RequestStorePage(const std::string& url, Callback<const WebRequest&> onDone);

/// `root + path`, or nothing at all while the settings name no such store.
inline std::string StoreAddress(const std::string& root, const std::string& path) {
    return root.empty() ? "" : root + path;
}

/// Reads a page from front to back by its markers. A search that fails leaves the place as it was, so copy the
/// reader to try several steps as one.
class PageReader {
public:
    explicit PageReader(std::string_view page) : _rest(page) {}

    /// Moves past the next such marker.
    bool Skip(std::string_view marker);
    /// Moves to one character before the next such marker.
    bool SkipToOneBefore(std::string_view marker);
    /// The text up to the next such marker, or up to the next of those characters.
    std::optional<std::string> TakeUntil(std::string_view marker) { return Take(_rest.find(marker)); }
    std::optional<std::string> TakeUntilAnyOf(std::string_view stops) { return Take(_rest.find_first_of(stops)); }

private:
    std::optional<std::string> Take(std::size_t length);

    std::string_view _rest;
};

}  // namespace nursery
