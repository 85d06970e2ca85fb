/*
 * Answers HTTP requests on real loopback sockets from its own threads. One thread accepts
 * connections and gives each a handler, which reads one request, records it, looks up the answer
 * by path and sends it. `_mutex` guards the answers and requests shared with the test's thread.
 * Waits keep checking `_stopping`, which is how the destructor ends the threads.
 */
#include "support/TestServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace zolvane {

namespace {
constexpr std::chrono::milliseconds kPollInterval{2};
constexpr std::string_view kEndOfHeaders = "\r\n\r\n";

std::size_t ContentLength(const std::string& headers) {
    constexpr std::string_view kName = "Content-Length: ";
    const std::size_t at = headers.find(kName);
    // Without the header the body counts as empty. The number ends at the first non-digit, so
    // later headers do no harm.
    return at == std::string::npos ? 0 : std::stoul(headers.substr(at + kName.size()));
}

std::string Wire(const TestServer::Answer& answer) {
    if (answer.fault == TestServer::Fault::Garbage)
        return answer.body;
    const bool isCut = answer.fault == TestServer::Fault::CutShort;
    // The length is that of the full body even when half is sent, which lets the client notice the
    // cut. The extra header brings its own line break, since an empty line here would end the
    // headers early.
    return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}{}{}\r\n\r\n{}", answer.status,
                       answer.body.size(), answer.header.empty() ? "" : "\r\n", answer.header,
                       isCut ? answer.body.substr(0, answer.body.size() / 2) : answer.body);
}
} // namespace

TestServer::TestServer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Keeps clients that honour this variable from sending loopback requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port is left at zero, so the system picks a free one, and getsockname reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof(address);
    if (bind(_listener, generic, length) != 0 || listen(_listener, SOMAXCONN) != 0 ||
        getsockname(_listener, generic, &length) != 0)
        throw std::runtime_error("Cannot listen on the loopback interface");
    _port = ntohs(address.sin_port);
    _acceptor = std::thread(&TestServer::Accept, this);
}

TestServer::~TestServer() {
    // The flag must come first, or the join would not end. Joining the acceptor waits for the
    // handlers too, so no thread uses the listener when it is closed.
    _stopping = true;
    _acceptor.join();
    close(_listener);
}

std::string TestServer::RefusingUrl() {
    return "http://127.0.0.1:1/";
}

std::string TestServer::Url(std::string_view target) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, target);
}

void TestServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(_mutex);
    _answers[path] = std::move(answer);
}

std::vector<TestServer::Request> TestServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void TestServer::Accept() {
    // A jthread joins when destroyed, so Accept does not return before its handlers have finished.
    std::vector<std::jthread> handlers;
    while (AwaitReadable(_listener)) {
        handlers.emplace_back([this, connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)] {
            Handle(connection);
            close(connection);
        });
    }
}

void TestServer::Handle(int connection) {
    Request request;
    if (!Receive(connection, request))
        return;

    Answer answer{.status = 404};
    {
        // The lock covers recording the request and copying the answer, and is released before any
        // wait, so a slow answer holds up neither Serve nor other connections. A client that has
        // its answer will find its request recorded.
        const std::scoped_lock lock(_mutex);
        _requests.push_back(request);
        // "/a?b=1" is looked up as "/a"; without a question mark the whole target is used.
        if (const auto found = _answers.find(request.target.substr(0, request.target.find('?')));
            found != _answers.end())
            answer = found->second;
    }
    if (answer.fault == Fault::Silence) {
        // Returns when the client hangs up, sends more or the server stops; the connection then
        // closes unanswered.
        AwaitReadable(connection);
        return;
    }

    const auto due = std::chrono::steady_clock::now() + answer.delay;
    // Sleeps in short slices, so that stopping cuts a long delay short.
    while (!_stopping && std::chrono::steady_clock::now() < due)
        std::this_thread::sleep_for(kPollInterval);
    const std::string wire = Wire(answer);
    // Without MSG_NOSIGNAL, a client that has already gone could end the whole test process with
    // SIGPIPE.
    send(connection, wire.data(), wire.size(), MSG_NOSIGNAL);
}

// A request may arrive in pieces, so the text is parsed again after each one until the body has
// its announced length. If the client closes first, the result is false and nothing is recorded.
bool TestServer::Receive(int connection, Request& request) const {
    std::string received;
    while (AwaitReadable(connection)) {
        char chunk[4096];
        const ssize_t count = recv(connection, chunk, sizeof(chunk), 0);
        if (count <= 0)
            break;
        received.append(chunk, count);

        const std::size_t end = received.find(kEndOfHeaders);
        if (end == std::string::npos)
            continue;
        request.headers = received.substr(0, end);
        request.body = received.substr(end + kEndOfHeaders.size());
        std::istringstream(request.headers) >> request.method >> request.target;
        if (request.body.size() >= ContentLength(request.headers))
            return true;
    }
    return false;
}

/// False once the server is stopping.
bool TestServer::AwaitReadable(int socket) const {
    pollfd watched{.fd = socket, .events = POLLIN};
    // The short poll timeout bounds how long a stop can go unnoticed.
    while (!_stopping)
        if (poll(&watched, 1, kPollInterval.count()) > 0)
            return true;
    return false;
}

} // namespace zolvane
