/*
 * Runs the HTTP client against a local server whose routes answer well, fail, break off, never end
 * or stall. A transfer moves on while the engine steps, so the tests pump frames until it is done.
 * Time-outs count engine time, not real time: RunUntil steps with no length, and only stage.Wait
 * lets a time-out come nearer. Downloads go to one file in the data folder, which lets the tests
 * see whether a failure harms the old content or leaves a partial file.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>

#include <atomic>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "support/Stage.h"
#include "support/TestServer.h"

using namespace engine;
using namespace std::chrono_literals;
using httplib::DataSink;
using httplib::Request;
using httplib::Response;

namespace {

class HttpTest : public testing::Test {
protected:
    // This runs before the members are destroyed, so a handler still waiting in /stalls returns
    // and the server can shut down.
    ~HttpTest() override { released = true; }

    void Route(httplib::Server& routes) {
        routes.Get("/hello", [](const Request&, Response& reply) { reply.set_content("hello", "text/plain"); });
        routes.Get("/moved", [](const Request&, Response& reply) { reply.set_redirect("/hello"); });
        // A server must not be able to lead the client to a local file.
        routes.Get("/to-file", [](const Request&, Response& reply) { reply.set_redirect("file:///etc/hostname"); });
        routes.Post("/echo", [](const Request& request, Response& reply) {
            reply.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
        });
        routes.Get("/broken", [](const Request&, Response& reply) {
            reply.status = 500;
            reply.set_content("sorry", "text/plain");
        });
        routes.Get("/cut", [](const Request&, Response& reply) {
            // Ten bytes are promised, five are sent, and returning false drops the connection.
            reply.set_content_provider(10, "text/plain", [](size_t, size_t, DataSink& sink) {
                sink.write("half ", 5);
                return false;
            });
        });
        routes.Get("/endless", [](const Request&, Response& reply) {
            reply.set_chunked_content_provider(
                "text/plain", [](size_t, DataSink& sink) { return sink.write(std::string(4096, 'x').data(), 4096); });
        });
        routes.Get("/stalls", [this](const Request&, Response& reply) {
            // Five of ten bytes arrive, which is a progress of 0.5, and then the handler holds its
            // thread until the fixture ends.
            reply.set_content_provider(10, "text/plain", [this](size_t, size_t, DataSink& sink) {
                sink.write("half ", 5);
                while (!released) std::this_thread::sleep_for(1ms);
                return sink.write("whole", 5);
            });
        });
    }

    /// Frames of no length, so that a slow machine causes no time-out.
    void RunUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            stage.engine->Step(0);
            std::this_thread::sleep_for(1ms);
        }
    }

    HttpResponse Ask(HttpRequest request) {
        // The transfer is kept in a local until the response has been read.
        const HttpTransfer transfer = Http::Get().Send(std::move(request));
        RunUntil([&] { return transfer.done(); });
        return transfer.response();
    }

    // Declared before the server, and so destroyed after it, because handler threads read it. It
    // is atomic because the test's thread sets it.
    std::atomic<bool> released = false;
    TestServer server{[this](httplib::Server& routes) { Route(routes); }};
    Stage stage{"[{name: Asker}]"};
    // Comes after stage, since members are made in this order and the data folder is asked for
    // here.
    std::string file = DataFolder::Get().Path("kept.txt");
};

// The request and token are taken by value because the coroutine goes on after the caller's
// temporaries are gone. The string behind result must outlive the routine.
Routine FetchInto(std::string* result, HttpRequest request, CancelToken token = {}) {
    try {
        *result = (co_await Http::Fetch(std::move(request), token)).body;
    } catch (const Cancelled&) {
        *result = "cancelled";
    }
}

TEST_F(HttpTest, GetsPostsAndDownloads) {
    EXPECT_EQ(Ask({.url = server.Url("/moved")}).body, "hello");
    EXPECT_EQ(Ask(HttpRequest::PostJson(server.Url("/echo"), R"({"a":"é"})")).body, R"(application/json {"a":"é"})");
    EXPECT_TRUE(Ask({.url = server.Url("/hello"), .file = file}).ok());
    EXPECT_EQ(files::Read(file), "hello");

    // Without a file, an error status still hands over the body the server sent.
    const HttpResponse broken = Ask({.url = server.Url("/broken")});
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "sorry");
}

TEST_F(HttpTest, AFailedDownloadKeepsTheOldFileAndLeavesNothingBehind) {
    // Each case ends a download in its own way. The endless route sends blocks of 4096 bytes: 24
    // of them make 98,304, and the 25th passes the limit of 100,000.
    const std::pair<HttpRequest, HttpOutcome> cases[] = {
        {{.url = "http://127.0.0.1:1/refused"}, HttpOutcome::ConnectionError},
        {{.url = server.Url("/cut")}, HttpOutcome::ConnectionError},
        {{.url = "file:///etc/hostname"}, HttpOutcome::ConnectionError},
        {{.url = server.Url("/to-file")}, HttpOutcome::ConnectionError},
        {{.url = server.Url("/missing")}, HttpOutcome::StatusError},
        {{.url = server.Url("/broken")}, HttpOutcome::StatusError},
        {{.url = server.Url("/endless"), .maxBytes = 100'000}, HttpOutcome::DataError},
        {{.url = server.Url("/hello"), .acceptFile = [](const std::string&) { return false; }}, HttpOutcome::DataError},
    };
    files::Write(file, "good");
    // The pair is copied, so the target file can be set without changing the table.
    for (auto [request, outcome] : cases) {
        SCOPED_TRACE(request.url);
        request.file = file;
        EXPECT_EQ(Ask(request).outcome, outcome);
        EXPECT_EQ(files::Read(file), "good");
        // The listing would also show a partial download left beside the kept file.
        EXPECT_THAT(files::List(DataFolder::Get().Root()), testing::ElementsAre("kept.txt"));
    }
}

TEST_F(HttpTest, ReportsProgressAndGivesUpOnAStalledServer) {
    const HttpTransfer hasty = Http::Get().Send({.url = server.Url("/stalls"), .timeoutSeconds = 5});
    const HttpTransfer patient = Http::Get().Send({.url = server.Url("/stalls")});
    // Both transfers must have their first half before time moves, so that what follows measures
    // only the silence of the server.
    RunUntil([&] { return hasty.progress() == 0.5f && patient.progress() == 0.5f; });

    // After 4.9 seconds the limit of 5 has not been reached; 0.2 more makes 5.1. The other
    // transfer set no limit and ends only once the server has been silent for kSilenceSeconds.
    stage.Wait(4.9f);
    EXPECT_FALSE(hasty.done());
    stage.Wait(0.2f);
    EXPECT_EQ(hasty.response().error, "Request timeout");
    EXPECT_TRUE(Http::Get().busy());
    stage.Wait(Http::kSilenceSeconds);
    EXPECT_EQ(patient.response().error, "Request timeout");
    EXPECT_FALSE(Http::Get().busy());
}

TEST_F(HttpTest, ARequestEndsWithItsOwnerOrItsToken) {
    Object& asker = stage.Find("Asker");
    std::string result;
    Scheduler::Get().Start(asker, FetchInto(&result, {.url = server.Url("/hello")}));
    RunUntil([&] { return result == "hello"; });

    const CancelToken token;
    Scheduler::Get().Start(asker, FetchInto(&result, {.url = server.Url("/stalls")}, token));
    // The routine holds a copy of this token, so cancelling here reaches the transfer through
    // shared state.
    token.Cancel();
    stage.Frames();
    EXPECT_EQ(result, "cancelled");
    EXPECT_FALSE(Http::Get().busy());

    const auto filesOnDisk = [] { return files::List(DataFolder::Get().Root()).size(); };
    Scheduler::Get().Start(asker, FetchInto(&result, {.url = server.Url("/stalls"), .file = file}));
    // Waits until the partial file exists, so that its removal after the owner's end can be seen.
    RunUntil([&] { return filesOnDisk() == 1; });
    asker.Destroy();
    stage.Frames(2);
    EXPECT_FALSE(Http::Get().busy());
    EXPECT_EQ(filesOnDisk(), 0u);
    EXPECT_EQ(result, "cancelled");
}

TEST_F(HttpTest, RefusesASelfSignedCertificate) {
    const std::string pem = stage.dataFolder + "/server.pem";
    const std::string key = stage.dataFolder + "/server.key";
    const std::string command =
        "openssl req -x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:P-256 -subj /CN=127.0.0.1 2>/dev/null";
    // Without the generated pair the server cannot start, so the test stops here if openssl fails.
    ASSERT_EQ(std::system((command + " -out " + pem + " -keyout " + key).c_str()), 0);
    // It serves the same routes as the plain server, which leaves the certificate as the reason
    // for a refusal.
    const TestServer impostor([this](httplib::Server& routes) { Route(routes); },
                              std::make_unique<httplib::SSLServer>(pem.c_str(), key.c_str()));

    const HttpResponse response = Ask({.url = impostor.Url("/hello", "https")});
    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
}

}  // namespace
