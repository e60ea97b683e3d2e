/*
 * Sends real HTTP requests to a small local server and collects what the requester reports through
 * the events wired up in the scene. Each event names an action of AnswerRecorder, which appends
 * one string per report, so a single list shows every outcome. The engine is stepped until no
 * request is under way, and only then is the list compared.
 */
#include "core/Components/WebContentRequester.h"

#include <gmock/gmock.h>

#include "core/AppUtils/AppStorage.h"
#include "engine/net/Http.h"
#include "support/Stage.h"
#include "support/TestServer.h"

using namespace engine;
using namespace OrvelUtils::OVToolkitUtilities::AppUtils;

namespace {

struct AnswerRecorder : Component {
    // Publishes the methods under the names that the scene's `action` entries use; renaming one
    // here means changing the scene as well.
    static void Describe(Fields<AnswerRecorder>& fields) {
        fields.Action("OnText", &AnswerRecorder::OnText);
        fields.Action("OnFail", &AnswerRecorder::OnFail);
        fields.Action("OnPicture", &AnswerRecorder::OnPicture);
    }
    void OnText(const std::string& text) { answers.push_back(text); }
    void OnFail() { answers.emplace_back("failed"); }
    void OnPicture(std::shared_ptr<Texture> texture) { answers.push_back(texture->name); }

    std::vector<std::string> answers;
};
ENGINE_COMPONENT(AnswerRecorder, "AnswerRecorder");

TEST(WebContentRequester, ReportsEachAnswerThroughItsEvent) {
    Stage stage(R"(
- name: Web
  AnswerRecorder: {}
  WebContentRequester:
    _onRequestSuccess: [{target: ., action: OnText}]
    _onRequestFail: [{target: ., action: OnFail}]
    _onTextureRequestSuccess: [{target: ., action: OnPicture}]
)");
    // The image route captures this string by reference, so it has to be declared before the
    // server and outlive it.
    const std::string png = Texture::Create(2, 2)->EncodePng();
    const TestServer server([&](httplib::Server& routes) {
        routes.Get("/text", [](auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
        routes.Get("/a.png", [&](auto&, auto& reply) { reply.set_content(png, "image/png"); });
        routes.Post("/echo", [](auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
    });

    auto& requester = stage.Get<Components::WebContentRequester>("Web");
    // Gives DownloadImage, which gets bare paths, its base: "a.png" ends up as the texture name
    // server.Url("/a.png").
    Storage::AppStorage::SetDomain(server.Url());
    requester.SendRequest(server.Url("/text"));
    requester.SendRequest(server.Url("/missing"));
    requester.SendPostRequest(server.Url("/echo"), "[1]");
    requester.SendPostRequest(server.Url("/missing"), "[2]");
    for (const char* path : {"a.png", "missing.png", "text"}) requester.DownloadImage(path);
    while (Http::Get().busy()) stage.engine->Step(0);
    stage.Frames();

    // Seven requests leave five answers, since the missing picture and the text fetched as a
    // picture add none. Replies may arrive in any order, hence the unordered match.
    EXPECT_THAT(stage.Get<AnswerRecorder>("Web").answers,
                testing::UnorderedElementsAre("hello", "failed", "[1]", "failed", server.Url("/a.png")));
}

}  // namespace
