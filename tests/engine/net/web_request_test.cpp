/*
 * Runs WebRequest against a local HTTPS server and checks results, error texts, progress and the
 * ways a transfer can end early. Requests advance while frames run, so each test turns frames
 * until a request is done or has got as far as it needs. Routines can await a request in place of
 * such a loop.
 */
#include "engine/net/web_request.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "tests/support/frames.h"
#include "tests/support/https_server.h"

namespace nursery {
namespace {

using Result = WebRequest::Result;
using testing::HasSubstr;

std::shared_ptr<WebRequest> Fetch(const std::string& url, float timeoutSeconds = 20) {
    auto request = WebRequest::Get(url, timeoutSeconds);
    // Even a request that cannot work, such as one with an empty URL, must not be done at once;
    // its failure shows up in a later frame.
    EXPECT_FALSE(request->IsDone());
    while (!request->IsDone()) RunFrames();
    return request;
}

struct Downloader : Component {
    // The URL is taken by value because a coroutine keeps such a parameter in its own frame; a
    // reference to the caller's temporary would dangle after the first suspension.
    Routine Download(std::string url) {
        // Kept in a field so that the test can still look at the request when the routine has
        // ended.
        request = WebRequest::Get(url);
        co_await request;
        received = request->Body();
    }

    std::shared_ptr<WebRequest> request;
    std::string received;
};

TEST(WebRequest, ARoutineAwaitsADownloadThroughARedirect) {
    HttpsServer server;
    // The zero bytes would cut the body short if it were handled as a C string. The length is
    // 300000 + 3 = 300003.
    const std::string bytes = std::string(300'000, '\0') + "end";
    server.Serve("/voices", bytes);
    server.Redirect("/old", server.Url("/voices"));

    auto& downloader = NewScene().Create("Downloader").Add<Downloader>();
    const RoutineHandle download = downloader.StartRoutine(downloader.Download(server.Url("/old")));
    while (download.IsRunning()) RunFrames();

    EXPECT_TRUE(downloader.request->Succeeded()) << downloader.request->Error();
    // Compared inside EXPECT_TRUE, since a failing EXPECT_EQ would print both long bodies.
    EXPECT_TRUE(downloader.received == bytes);
    EXPECT_EQ(downloader.request->Progress(), 1.0f);
    EXPECT_EQ(downloader.request->ResponseHeader("content-length"), "300003");
}

TEST(WebRequest, EveryFailureEndsAsAFailureWithAReason) {
    HttpsServer server;
    server.Fail("/broken", 500);
    server.Serve("/cut", std::string(1000, 'x'), HttpsServer::Delivery::CutHalfway);
    // Drops the five letters of "https" and puts "http" in front, which gives the same address
    // without encryption.
    server.Redirect("/plain", "http" + server.Url("/secret").substr(5));
    server.Redirect("/circle", server.Url("/circle"));

    // The code is that of the last response that came in: 200 for a body cut short, 302 when a
    // redirect could not be followed, and 0 when there was no response. Only a complete answer
    // with an error code is a ProtocolError.
    const struct {
        std::string url;
        Result result;
        int code;
        std::string reason;
    } cases[] = {
        {server.Url("/missing"), Result::ProtocolError, 404, "404"},
        {server.Url("/broken"), Result::ProtocolError, 500, "500"},
        {server.Url("/cut"), Result::ConnectionError, 200, "partial"},
        {server.Url("/plain"), Result::ConnectionError, 302, "Unsupported protocol"},
        {server.Url("/circle"), Result::ConnectionError, 302, "redirects"},
        {"file:///etc/hostname", Result::ConnectionError, 0, "Unsupported protocol"},
        {"", Result::ConnectionError, 0, "URL"},
    };
    for (const auto& [url, result, code, reason] : cases) {
        const auto request = Fetch(url);
        EXPECT_EQ(request->GetResult(), result) << url;
        EXPECT_EQ(request->ResponseCode(), code) << url;
        EXPECT_THAT(request->Error(), HasSubstr(reason)) << url;
    }

    // The address stays well formed, but nobody answers there any more.
    server.Stop();
    EXPECT_EQ(Fetch(server.Url("/broken"))->GetResult(), Result::ConnectionError);
}

TEST(WebRequest, NothingIsAskedOfAServerWithABadCertificate) {
    for (const auto certificate : {HttpsServer::Certificate::Unknown, HttpsServer::Certificate::OtherHost}) {
        HttpsServer server(certificate);
        server.Serve("/voices", "data");
        EXPECT_THAT(Fetch(server.Url("/voices"))->Error(), HasSubstr("certificate"));
        // The connection has to fail before the request is sent, so the server must not have
        // counted one.
        EXPECT_EQ(server.RequestCount("/voices"), 0);
    }
}

TEST(WebRequest, AStalledDownloadShowsItsProgressAndEndsByTimeLimitAbortOrDestruction) {
    HttpsServer server;
    server.Serve("/slow", std::string(1000, 'x'), HttpsServer::Delivery::StalledHalfway);
    // A limit of 0 means none, so neither of these two ends by itself while the server stalls.
    const auto aborted = WebRequest::Get(server.Url("/slow"), 0);
    auto dropped = WebRequest::Get(server.Url("/slow"), 0);
    while (aborted->Body().empty() && !aborted->IsDone()) RunFrames();
    // 500 of the 1000 bytes have arrived and no more will follow.
    EXPECT_EQ(aborted->Progress(), 0.5f);

    // Lets go of a request in mid-transfer; the frames run by the next Fetch must get along
    // without it.
    dropped.reset();
    EXPECT_THAT(Fetch(server.Url("/slow"), 0.2f)->Error(), HasSubstr("Timeout"));

    EXPECT_FALSE(aborted->IsDone());
    aborted->Abort();
    // No frame runs after Abort, so the result has to be there at once.
    EXPECT_EQ(aborted->GetResult(), Result::ConnectionError);
}

}  // namespace
}  // namespace nursery
