#include "gameplay/Common/SceneStarter.h"

ENGINE_COMPONENT(Quillo::SceneStarter, "SceneStarter");

namespace Quillo {

using namespace engine;

void SceneStarter::Describe(Fields<SceneStarter>& fields) {
    fields.Add("startProcesses", &SceneStarter::startProcesses);
}

// A starter with nothing to start would leave the game standing still for good.
void SceneStarter::Check() const {
    if (startProcesses.empty()) throw std::runtime_error("startProcesses: nothing to start the game");
}

void SceneStarter::OnStart() {
    StartAll(startProcesses);
}

}  // namespace Quillo
