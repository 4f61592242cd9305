/*
 * Requests store pages through a coroutine that waits for the answer, and moves a reader through a
 * page's text by its markers. The reader holds only a view, so the page must outlive it, while the
 * text it hands out is a copy.
 */
#include "framework/core/app_store/store_page.h"

#include "framework/core/timing/coroutine_handler.h"

namespace nursery {

namespace {

constexpr const char* kUserAgent =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

// Holds the request by value, which keeps it alive through onDone even if the caller drops the
// returned pointer.
Routine AwaitPage(std::shared_ptr<WebRequest> request, Callback<const WebRequest&> onDone) {
    co_await request;
    onDone(*request);
}

}  // namespace

std::shared_ptr<WebRequest> RequestStorePage(const std::string& url, Callback<const WebRequest&> onDone) {
    auto request = WebRequest::Get(url, WebRequest::kDefaultTimeoutSeconds, kUserAgent);
    CoroutineHandler::Start(AwaitPage(request, std::move(onDone)));
    return request;
}

bool PageReader::Skip(std::string_view marker) {
    const std::size_t found = _rest.find(marker);
    if (found == std::string_view::npos) return false;
    _rest.remove_prefix(found + marker.size());
    return true;
}

bool PageReader::SkipToOneBefore(std::string_view marker) {
    // A marker at 0 has no character before it, so the search starts at 1. In ab1.4 the dot is at
    // 3, two characters go, and 1.4 is left.
    const std::size_t found = _rest.find(marker, 1);
    if (found == std::string_view::npos) return false;
    _rest.remove_prefix(found - 1);
    return true;
}

std::optional<std::string> PageReader::Take(std::size_t length) {
    // The length is npos when the search found nothing, and the place then stays. Otherwise the
    // marker itself is left unread.
    if (length == std::string_view::npos) return std::nullopt;
    const std::string taken(_rest.substr(0, length));
    _rest.remove_prefix(length);
    return taken;
}

}  // namespace nursery
