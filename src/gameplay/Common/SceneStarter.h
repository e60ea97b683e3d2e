// Starts a game whose play is paced by its own scripts rather than by a pack spawner: its opening steps begin on
// the scene's first frame.
#pragma once

#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

class SceneStarter : public engine::Component {
public:
    static void Describe(engine::Fields<SceneStarter>& fields);

    std::vector<engine::Ref<ProcessBase>> startProcesses;

private:
    void Check() const override;
    void OnStart() override;
};

}  // namespace Quillo
