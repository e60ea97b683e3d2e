/*
 * Checks the content server used by the tests, both its ordinary answers and the faults it can be
 * told to produce. The fixture holds a server and an engine stage, and its requests go through the
 * engine's own HTTP client while the stage is stepped frame by frame. A fault is set for a path
 * prefix and stays until it is replaced or the server is reset, so the order of the calls within a
 * test matters.
 */
#include "maker-server/MakerServer.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/time/Clock.h"
#include "support/Stage.h"

using namespace engine;
using maker::Fault;
using maker::MakerServer;
using nlohmann::json;

namespace {

class MakerServerTest : public testing::Test {
protected:
    // Turns the asynchronous Send into a blocking call by stepping one frame per pass until the
    // transfer is done. The loop has no limit of its own, so a hanging request ends only through
    // its timeout.
    HttpResponse Ask(HttpRequest request) {
        const HttpTransfer transfer = Http::Get().Send(std::move(request));
        while (!transfer.done()) {
            stage.engine->Step(Clock::kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return transfer.response();
    }
    // The cap of 1 << 20 bytes, 1,048,576, is what ends the endless reply with a data error.
    HttpResponse Get(const std::string& path, float timeout = 0) {
        return Ask({.url = server.Url() + path, .timeoutSeconds = timeout, .maxBytes = 1 << 20});
    }

    // Declared before the stage and therefore destroyed after it, so the engine is gone before the
    // server stops.
    MakerServer server{MakerServer::DefaultSite()};
    Stage stage;
};

constexpr const char* kMetadata = "/shelf/v3/android/metadata.en.json";

}  // namespace

TEST_F(MakerServerTest, ServesItsSampleContentAndRecordsEveryRequest) {
    const HttpResponse metadata = Get(kMetadata);
    ASSERT_TRUE(metadata.ok()) << metadata.error;
    const json parsed = json::parse(metadata.body);
    EXPECT_EQ(parsed["root"], server.Url() + "/art/shelf");
    // The metadata gives a full address; the server's own part is cut off because Get puts it in
    // front again.
    const HttpResponse content = Get(std::string(parsed["data"]).substr(server.Url().size()));
    ASSERT_TRUE(content.ok());
    const json catalogue = json::parse(content.body);
    for (const json& app : catalogue["apps"]) {
        EXPECT_TRUE(Get("/art/shelf/" + std::string(app["icon"])).ok()) << app["icon"];
    }
    EXPECT_EQ(Get("/shelf/v3/android/metadata.xx.json").body, "Not Found");
    EXPECT_EQ(Get("/../../etc/passwd").status, 404);

    // Empties the record, so that the single POST below is all that is counted.
    server.TakeRequests();
    const HttpResponse posted =
        Ask(HttpRequest::PostJson(server.Url() + "/version-manager/shared-api/check-version", R"({"a":1})"));
    EXPECT_TRUE(json::parse(posted.body).contains("latest"));
    const std::vector<maker::Exchange> requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].contentType, "application/json");
    EXPECT_EQ(requests[0].body, R"({"a":1})");

    server.SetReply("/version-manager/shared-api/check-version", R"({"base": "${base}"})");
    EXPECT_EQ(Get("/version-manager/shared-api/check-version").body, R"({"base": ")" + server.Url() + R"("})");
}

TEST_F(MakerServerTest, MisbehavesOnRequest) {
    // Each call replaces the fault set for the same prefix by the one before.
    const auto with = [&](Fault fault, float timeout = 0) {
        server.SetFault("/shelf/", fault);
        return Get(kMetadata, timeout);
    };
    EXPECT_EQ(with(Fault::Hang, 0.3f).outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(with(Fault::CutShort).outcome, HttpOutcome::ConnectionError);
    EXPECT_EQ(with(Fault::NotFound).status, 404);
    EXPECT_EQ(with(Fault::ServerError).status, 500);
    EXPECT_EQ(with(Fault::Empty).body, "");
    // With exceptions turned off, parse returns a discarded value for text that is not JSON.
    EXPECT_TRUE(json::parse(with(Fault::NotJson).body, nullptr, false).is_discarded());
    EXPECT_TRUE(json::parse(with(Fault::WrongTypes).body)["md5"].is_number());
    EXPECT_EQ(with(Fault::Endless).outcome, HttpOutcome::DataError);
    EXPECT_EQ(json::parse(with(Fault::Hostile).body)["root"], "file:///etc/passwd");
    // The longest prefix wins, and other paths are left alone.
    server.SetFault("/shelf/v3/android/", Fault::None);
    EXPECT_TRUE(Get(kMetadata).ok());
    EXPECT_EQ(Get("/shelf/v3/ios/metadata.en.json").status, 200);
    server.SetFault("/shelf/v3/ios/", Fault::NotFound);
    EXPECT_EQ(Get("/shelf/v3/ios/metadata.en.json").status, 404);
    server.Reset();
    EXPECT_TRUE(Get("/shelf/v3/ios/metadata.en.json").ok());
    EXPECT_THROW(maker::FaultNamed("gremlins"), std::invalid_argument);
    EXPECT_EQ(maker::FaultNamed("cut-short"), Fault::CutShort);
}
