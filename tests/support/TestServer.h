#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zolvane {

/// An HTTP server on the loopback interface, for as long as it lives. Paths with no answer get a 404.
///
///     server.Serve("/config", {.body = "{}"});
///     web.Get(server.Url("/config"), 5s);
class TestServer {
public:
    enum class Fault {
        None,
        /// Accepts the request and says nothing.
        Silence,
        /// Closes the connection halfway through the body.
        CutShort,
        /// Sends the body alone, which is not HTTP.
        Garbage,
    };

    struct Answer {
        int status = 200;
        std::string body;
        /// One more header line, such as "Location: /elsewhere".
        std::string header;
        /// Real time, which a virtual clock keeps to while a request is under way.
        std::chrono::milliseconds delay{};
        Fault fault = Fault::None;
    };

    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string headers;
        std::string body;
    };

    TestServer();
    ~TestServer();

    /// An address on which nothing listens.
    static std::string RefusingUrl();
    std::string Url(std::string_view target = "/") const;

    /// Sets or replaces the answer for a path, whatever its query.
    void Serve(const std::string& path, Answer answer);
    /// Those received so far, in order.
    std::vector<Request> Requests() const;

private:
    void Accept();
    void Handle(int connection);
    bool Receive(int connection, Request& request) const;
    bool AwaitReadable(int socket) const;

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping = false;
    mutable std::mutex _mutex;
    std::map<std::string, Answer> _answers;
    std::vector<Request> _requests;
    std::thread _acceptor;
};

} // namespace zolvane
