#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nursery {

/// One GET over HTTP or HTTPS. Certificates are verified, and a redirect is followed only to HTTPS. Its state changes
/// only between frames, on the main thread, so a routine can `co_await` it or look at it each frame. Destroying it
/// abandons the transfer.
class WebRequest {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,  ///< Unreachable, untrusted, cut off, timed out, too large or aborted.
        ProtocolError,    ///< The server answered with a code other than 2xx.
    };

    static constexpr float kDefaultTimeoutSeconds = 30.0f;

    /// Starts the request; it is never done inside this call. The limit is in real seconds, and 0 means none.
    static std::shared_ptr<WebRequest> Get(std::string url, float timeoutSeconds = kDefaultTimeoutSeconds,
                                           const std::string& userAgent = {});

    /// Trusts the authorities in this PEM file in place of the system's. Empty goes back to the system's.
    static void SetCertificateAuthorityFile(std::string file);

    /// Moves every transfer on; the frame loop calls it. A loop that runs faster than real time passes its frame's
    /// length as `patienceSeconds`, so that the game's own deadlines do not outrun the network.
    static void UpdateAll(float patienceSeconds = 0.0f);

    ~WebRequest();

    bool IsDone() const { return _result != Result::InProgress; }
    bool Succeeded() const { return _result == Result::Success; }
    Result GetResult() const { return _result; }

    /// From 0 to 1, and exactly 1 after a success. It stays 0 while the length is unknown.
    float Progress() const;

    const std::string& Url() const { return _url; }
    /// Why it failed; empty otherwise.
    const std::string& Error() const { return _error; }
    /// 0 until the server has answered.
    int ResponseCode() const;
    /// Empty if the answer has no such header, or not yet. Names ignore case.
    std::string ResponseHeader(const std::string& name) const;
    /// The bytes received so far.
    const std::string& Body() const { return _body; }

    /// Ends it at once as a connection error, unless it is done.
    void Abort();

private:
    WebRequest(std::string url, float timeoutSeconds, const std::string& userAgent);

    static void CollectFinished();
    void Conclude(int transferCode);
    void Finish(Result result, std::string error);

    std::string _url;
    std::string _body;
    std::string _error;
    Result _result = Result::InProgress;
    void* _transfer = nullptr;
};

}  // namespace nursery
