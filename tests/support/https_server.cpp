/*
 * Serves canned answers over TLS from a thread of its own, so that a test can drive real web
 * requests. The test's thread stores answers by path while the server's threads take them and
 * count the requests, both under one mutex. Bodies that break off are sent by a content provider
 * that gives up halfway.
 */
#include "tests/support/https_server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/web_request.h"
#include "engine/storage/temporary_folder.h"

namespace nursery {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kOtherHost = "192.0.2.1";
constexpr const char* kContentType = "application/octet-stream";
// Applied to both sides of the present, so a certificate is valid from a day ago until a day
// ahead.
constexpr long kValiditySeconds = 24L * 60 * 60;
constexpr std::chrono::milliseconds kNap(1);

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using SignedCertificate = std::unique_ptr<X509, decltype(&X509_free)>;

// Makes a certificate whose subject is also its issuer, signed with its own key. The address goes
// in as an alternative name of the IP kind, which is what clients compare when a URL holds an
// address. Signing comes last because it covers all the fields set before it.
SignedCertificate SelfSign(EVP_PKEY* key, const std::string& address) {
    SignedCertificate certificate(X509_new(), X509_free);
    X509* x = certificate.get();
    X509_set_version(x, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x), -kValiditySeconds);
    X509_gmtime_adj(X509_getm_notAfter(x), kValiditySeconds);
    X509_set_pubkey(x, key);
    const auto* name = reinterpret_cast<const unsigned char*>(address.c_str());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC, name, -1, -1, 0);
    X509_set_issuer_name(x, X509_get_subject_name(x));
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(x, names, -1);
    X509_EXTENSION_free(names);
    X509_sign(x, key, EVP_sha256());
    return certificate;
}

// Writes the certificate as PEM and makes that file the authority for web requests. Being
// self-signed, the certificate vouches for itself.
void Trust(X509* certificate, const std::filesystem::path& file) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(output.get(), certificate);
    WebRequest::SetCertificateAuthorityFile(file);
}

struct Answer {
    // A path that was never set gets this, since looking it up creates a default answer.
    int status = 404;
    std::string body{};
    std::string location{};
    HttpsServer::Delivery delivery = HttpsServer::Delivery::Whole;
};

}  // namespace

struct HttpsServer::State {
    explicit State(const std::string& address)
        : certificate(SelfSign(key.get(), address)), server(certificate.get(), key.get()) {}

    void Set(const std::string& path, Answer answer) {
        const std::scoped_lock lock(mutex);
        answers[path] = std::move(answer);
    }

    // Counts the request and gives a copy, so the lock is not held while a slow or stalled
    // response is being sent.
    Answer Take(const std::string& path) {
        const std::scoped_lock lock(mutex);
        ++counts[path];
        return answers[path];
    }

    void Respond(const Answer& answer, httplib::Response& response) {
        response.status = answer.status;
        if (!answer.location.empty()) response.set_header("Location", answer.location);
        if (answer.delivery == Delivery::Whole) return response.set_content(answer.body, kContentType);
        // The full size is announced although only half will come, so the client can tell that the
        // body is incomplete.
        response.set_content_provider(answer.body.size(), kContentType,
                                      [this, answer](size_t, size_t, httplib::DataSink& sink) {
                                          SendHalf(answer, sink);
                                          // Tells httplib to abandon the response, which closes
                                          // the connection.
                                          return false;
                                      });
    }

    // Of a body of 9 bytes 4 are sent, as the division rounds down. A stalled delivery then keeps
    // the connection open until the client leaves or the server stops.
    void SendHalf(const Answer& answer, httplib::DataSink& sink) const {
        sink.write(answer.body.data(), answer.body.size() / 2);
        while (answer.delivery == Delivery::StalledHalfway && !stopping && sink.is_writable()) {
            std::this_thread::sleep_for(kNap);
        }
    }

    TemporaryFolder folder;
    // Declared before the certificate and the server because members are built in this order, and
    // both of those need the key.
    Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free};
    SignedCertificate certificate;
    httplib::SSLServer server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> counts;
};

HttpsServer::HttpsServer(Certificate certificate)
    : _state(std::make_unique<State>(certificate == Certificate::OtherHost ? kOtherHost : kHost)) {
    State& state = *_state;
    // Writing to a connection that the client has dropped would otherwise end the whole test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps clients that heed this variable from sending loopback requests through a proxy.
    setenv("no_proxy", kHost, /*overwrite=*/1);
    if (certificate != Certificate::Unknown) Trust(state.certificate.get(), state.folder.Path() / "authority.pem");

    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Respond(state.Take(request.path), response);
    });
    state.server.set_tcp_nodelay(true);
    // Binding here, before the thread starts, makes the port known to `Url` and lets a failure be
    // thrown to the test.
    state.port = state.server.bind_to_any_port(kHost);
    if (state.port < 0) throw std::runtime_error("The test server found no port on loopback");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(kNap);
}

HttpsServer::~HttpsServer() {
    Stop();
}

std::string HttpsServer::Url(const std::string& path) const {
    return fmt::format("https://{}:{}{}", kHost, _state->port, path);
}

void HttpsServer::Serve(const std::string& path, std::string body, Delivery delivery) {
    _state->Set(path, {.status = 200, .body = std::move(body), .delivery = delivery});
}

void HttpsServer::Fail(const std::string& path, int status) {
    _state->Set(path, {.status = status});
}

void HttpsServer::Redirect(const std::string& path, std::string location) {
    _state->Set(path, {.status = 302, .location = std::move(location)});
}

int HttpsServer::RequestCount(const std::string& path) const {
    const std::scoped_lock lock(_state->mutex);
    return _state->counts[path];
}

void HttpsServer::Stop() {
    // The flag makes a second call, such as the destructor's after a test's own, do nothing. It is
    // set before the server stops because a stalled response waits for it, and the join would wait
    // for that response.
    if (_state->stopping.exchange(true)) return;
    _state->server.stop();
    _state->thread.join();
}

}  // namespace nursery
