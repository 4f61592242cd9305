/*
 * Runs GET requests side by side on the main thread through one shared curl multi handle. `Get`
 * sets a transfer up and adds it; `UpdateAll` moves them all, during which `Receive` fills the
 * bodies, and then hands each ended one to its request. Every ending goes through `Finish`, which
 * takes the transfer off the multi handle. `runningCount` holds how many are still on it, so a
 * frame without requests costs almost nothing.
 */
#include "engine/net/web_request.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace nursery {
namespace {

constexpr size_t kMaxBodyBytes = 256u << 20u;
constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferBytes = 256 << 10;  // Sockets are read only once a frame.
constexpr int kPollMilliseconds = 1;

std::string authorityFile;
int runningCount = 0;

// Made at the first request, so a game that never uses the network never sets up TLS.
CURLM* Transfers() {
    static CURLM* const transfers = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }();
    return transfers;
}

size_t Receive(char* bytes, size_t /*one*/, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes curl end the transfer with a write error, which becomes a
    // `ConnectionError`. A body of exactly the limit still passes.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

void SetSafetyRules(CURL* transfer) {
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    // One redirect more makes curl fail the transfer, so it ends as a `ConnectionError`.
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(transfer, CURLOPT_SSL_VERIFYHOST, 2L);
    // The file is read from here when a request is made, so a change affects only later requests.
    if (authorityFile.empty()) return;
    curl_easy_setopt(transfer, CURLOPT_CAINFO, authorityFile.c_str());
    // Without this, curl's default directory of authorities would count beside the chosen file.
    curl_easy_setopt(transfer, CURLOPT_CAPATH, nullptr);
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeoutSeconds, const std::string& userAgent) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), timeoutSeconds, userAgent));
}

WebRequest::WebRequest(std::string url, float timeoutSeconds, const std::string& userAgent) : _url(std::move(url)) {
    CURLM* transfers = Transfers();
    _transfer = curl_easy_init();
    // Thrown before the transfer is added or counted, so there is nothing to undo; the destructor
    // does not run after this.
    if (!_transfer) throw std::runtime_error("Cannot start a request for " + _url);
    SetSafetyRules(_transfer);
    curl_easy_setopt(_transfer, CURLOPT_URL, _url.c_str());
    if (!userAgent.empty()) curl_easy_setopt(_transfer, CURLOPT_USERAGENT, userAgent.c_str());
    // 1.5 seconds becomes 1500. A negative limit becomes 0, which curl takes as none. `lround`
    // returns the `long` that this option requires.
    curl_easy_setopt(_transfer, CURLOPT_TIMEOUT_MS, std::lround(std::max(timeoutSeconds, 0.0f) * 1000.0f));
    curl_easy_setopt(_transfer, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
    curl_easy_setopt(_transfer, CURLOPT_FORBID_REUSE, 1L);  // Nobody tends idle connections between requests.
    curl_easy_setopt(_transfer, CURLOPT_QUICK_EXIT, 1L);    // Giving up must not wait for a name server.
    curl_easy_setopt(_transfer, CURLOPT_WRITEFUNCTION, Receive);
    // Curl keeps this address and `this` below, so the request must stay where it is while the
    // transfer lives.
    curl_easy_setopt(_transfer, CURLOPT_WRITEDATA, &_body);
    curl_easy_setopt(_transfer, CURLOPT_PRIVATE, this);
    // Only queues it; the first bytes move in the next `UpdateAll`.
    curl_multi_add_handle(transfers, _transfer);
    ++runningCount;
}

WebRequest::~WebRequest() {
    // Takes a running transfer off the multi handle, which must happen before the handle is
    // cleaned up.
    Abort();
    curl_easy_cleanup(_transfer);
}

void WebRequest::SetCertificateAuthorityFile(std::string file) {
    authorityFile = std::move(file);
}

void WebRequest::UpdateAll(float patienceSeconds) {
    if (runningCount == 0) return;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    while (true) {
        int unfinished = 0;
        curl_multi_perform(Transfers(), &unfinished);
        CollectFinished();
        // Tested after the work, so each call makes at least one pass. With a patience of 0 that
        // is the only one; with 0.016 it goes on for about 16 ms or until nothing is running.
        if (runningCount == 0 || Clock::now() - start >= std::chrono::duration<float>(patienceSeconds)) return;
        curl_multi_poll(Transfers(), nullptr, 0, kPollMilliseconds, nullptr);
    }
}

void WebRequest::CollectFinished() {
    int remaining = 0;
    while (const CURLMsg* message = curl_multi_info_read(Transfers(), &remaining)) {
        void* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        // The result is passed by value because `Finish` removes the handle, after which curl's
        // message is no longer valid.
        static_cast<WebRequest*>(request)->Conclude(message->data.result);
    }
}

void WebRequest::Conclude(int transferCode) {
    if (transferCode != CURLE_OK) {
        Finish(Result::ConnectionError, curl_easy_strerror(static_cast<CURLcode>(transferCode)));
    } else if (ResponseCode() / 100 != 2) {
        Finish(Result::ProtocolError, fmt::format("HTTP {}", ResponseCode()));
    } else {
        Finish(Result::Success, "");
    }
}

// Must run once per request, or `runningCount` goes wrong. The easy handle is kept, so the code
// and headers can still be read afterwards.
void WebRequest::Finish(Result result, std::string error) {
    _result = result;
    _error = std::move(error);
    curl_multi_remove_handle(Transfers(), _transfer);
    --runningCount;
}

void WebRequest::Abort() {
    if (!IsDone()) Finish(Result::ConnectionError, "Request aborted");
}

float WebRequest::Progress() const {
    if (Succeeded()) return 1.0f;
    curl_off_t length = 0;
    curl_easy_getinfo(_transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // 50 of 200 bytes give 0.25. Curl reports an unknown length as -1, which gives 0.
    return length > 0 ? std::min(static_cast<float>(_body.size()) / static_cast<float>(length), 1.0f) : 0.0f;
}

int WebRequest::ResponseCode() const {
    long code = 0;
    curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
}

std::string WebRequest::ResponseHeader(const std::string& name) const {
    constexpr int kLastResponse = -1;
    curl_header* header = nullptr;
    // Looks at the last response, so after a redirect the headers are those of the final answer.
    // Of several with the same name it takes the first.
    const CURLHcode code = curl_easy_header(_transfer, name.c_str(), 0, CURLH_HEADER, kLastResponse, &header);
    return code == CURLHE_OK ? header->value : "";
}

}  // namespace nursery
