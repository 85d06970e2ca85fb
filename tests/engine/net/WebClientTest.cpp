/*
 * Drives a WebClient against a local server and files in a temporary folder, and checks how each
 * request ends. A test first tells the server what to answer, then hands the request's task to
 * Await, which runs frames until Store has put the response aside. Failures come back as text in
 * the response's error, so the tests look there for a telling word.
 */
#include "engine/net/WebClient.h"

#include "engine/net/Url.h"
#include "support/Files.h"
#include "support/RuntimeTest.h"
#include "support/TestServer.h"

#include <sys/stat.h>

namespace zolvane {
namespace {

using Fault = TestServer::Fault;
using testing::HasSubstr;

// Carries a task's result out to plain code. The caller's variable must outlive this coroutine.
Task<> Store(Owner&, Task<WebResponse> request, std::optional<WebResponse>& response) {
    response = co_await std::move(request);
}

class WebClientTest : public RuntimeTest {
protected:
    // The response is declared before the flow, so the coroutine that writes to it is destroyed
    // first. If the request ended without a response, value() throws.
    WebResponse Await(Task<WebResponse> request) {
        std::optional<WebResponse> response;
        const Task<> flow = Store(owner, std::move(request), response);
        while (flow.IsRunning())
            RunFrame();
        return response.value();
    }

    TempDir folder;
    TestServer server;
    WebClient web;
};

TEST_F(WebClientTest, GetsThroughRedirectsAndFromFiles) {
    server.Serve("/old", {.status = 302, .header = "Location: /new"});
    server.Serve("/new", {.body = "moved", .delay = 50ms});
    const WebResponse moved = Await(web.Get(server.Url("/old"), 30s));
    EXPECT_TRUE(moved.Succeeded());
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.body, "moved");

    WriteFile(folder.Path() / "config", "local");
    const WebResponse local = Await(web.Get("file://" + (folder.Path() / "config").string(), 30s));
    EXPECT_TRUE(local.Succeeded());
    EXPECT_EQ(local.body, "local");
}

TEST_F(WebClientTest, PostsItsBodyAndEncodedQuery) {
    server.Serve("/form", {.status = 204});
    // The length is given because a plain literal would end at the zero byte.
    const std::string body("a\0b", 3);
    const std::string url = server.Url("/form?v=1&id=" + PercentEncode("é &x=/"));
    EXPECT_TRUE(Await(web.Post(url, "application/json", body, 30s)).Succeeded());

    const TestServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // In UTF-8 the é is two bytes, hence %C3%A9. The & and = inside the value are escaped, while
    // those that divide the query stay as they are.
    EXPECT_EQ(request.target, "/form?v=1&id=%C3%A9%20%26x%3D%2F");
    EXPECT_THAT(request.headers, HasSubstr("Content-Type: application/json"));
    EXPECT_EQ(request.body, body);
}

TEST_F(WebClientTest, EveryBadAnswerIsAFailure) {
    const std::string file = "file://" + (folder.Path() / "private").string();
    WriteFile(folder.Path() / "private", "secret");
    WriteFile(folder.Path() / "huge", std::string(WebClient::kMaxResponseBytes + 1, 'x'));
    // Opening it the usual way would wait until something wrote to it.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    server.Serve("/error", {.status = 500});
    server.Serve("/cut", {.body = "half of this", .fault = Fault::CutShort});
    server.Serve("/garbage", {.body = "not a header\n", .fault = Fault::Garbage});
    server.Serve("/huge", {.body = std::string(WebClient::kMaxResponseBytes + 1, 'x')});
    server.Serve("/loop", {.status = 302, .header = "Location: /loop"});
    // A redirect must not lead from the server to a local file, even though this one exists and
    // can be read.
    server.Serve("/to-file", {.status = 302, .header = "Location: " + file});

    const std::pair<std::string, const char*> cases[] = {
        {server.Url("/error"), "500"},
        {server.Url("/cut"), "partial"},
        {server.Url("/garbage"), "protocol"},
        {server.Url("/huge"), "too large"},
        {server.Url("/loop"), "redirects"},
        {server.Url("/to-file"), "protocol"},
        {TestServer::RefusingUrl(), "connect"},
        {"ftp://127.0.0.1/", "protocol"},
        {file + "-missing", "read"},
        {"file://" + (folder.Path() / "pipe").string(), "not a regular file"},
        {"file:///dev/zero", "not a regular file"},
        {"file://" + (folder.Path() / "huge").string(), "larger"},
        {"file://elsewhere.test" + (folder.Path() / "private").string(), "URL"},
        {"", "URL"},
    };
    for (const auto& [url, reason] : cases) {
        const WebResponse response = Await(web.Get(url, 30s));
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        // Whatever arrived before the failure is withheld, such as the half of /cut.
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_FALSE(Await(web.Post(file, "text/plain", "", 30s)).Succeeded());
}

TEST_F(WebClientTest, ASilentServerTimesOutAndHoldsUpNoOtherRequest) {
    server.Serve("/silent", {.fault = Fault::Silence});
    server.Serve("/quick", {.body = "here"});
    // Held for the whole test, so that one stalled request is pending while the next two run.
    const Task<WebResponse> endless = web.Get(server.Url("/silent"), 1h);

    EXPECT_THAT(Await(web.Get(server.Url("/silent"), 200ms)).error, HasSubstr("Timeout"));
    // Read before the quick request, so the clock holds just the 200 ms of the one that timed out.
    EXPECT_NEAR(Clock::Current().SinceStart().count(), 0.2, 0.02);
    EXPECT_EQ(Await(web.Get(server.Url("/quick"), 30s)).body, "here");
    EXPECT_TRUE(endless.IsRunning());
}

} // namespace
} // namespace zolvane
