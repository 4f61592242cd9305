#pragma once

#include <memory>
#include <string>

namespace nursery {

/// A real HTTPS server on loopback, with a certificate made on the spot. Paths not given an answer get 404.
class HttpsServer {
public:
    enum class Certificate {
        Trusted,    ///< Web requests trust this server, and no other, from now on.
        Unknown,    ///< Signed by nobody that they trust.
        OtherHost,  ///< Trusted, but made out to another address.
    };

    enum class Delivery {
        Whole,
        CutHalfway,      ///< The connection closes after half the body.
        StalledHalfway,  ///< Nothing comes after half the body.
    };

    explicit HttpsServer(Certificate certificate = Certificate::Trusted);
    ~HttpsServer();

    /// The address of `path`, which is empty or begins with a slash.
    std::string Url(const std::string& path = "") const;

    void Serve(const std::string& path, std::string body, Delivery delivery = Delivery::Whole);
    void Fail(const std::string& path, int status);
    void Redirect(const std::string& path, std::string location);

    int RequestCount(const std::string& path) const;

    /// Refuses connections from now on.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace nursery
