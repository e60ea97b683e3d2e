// The start that first fetches the product's own scene bundle, with a progress bar, and only then goes on.
#pragma once

#include "engine/bundle/Bundle.h"
#include "engine/scene/Template.h"
#include "shell/Startup/InitialSettings.h"

namespace CoreUtils {

class CustomIntroScene : public InitialSettings {
public:
    static void Describe(engine::Fields<CustomIntroScene>& fields);

    void StartGame() override;
    engine::Routine SetAnimation() override;
    void OnEndSkeletonTrigger(const engine::TrackEntry& entry);
    void ShowProgress(float share);
    void OnDownloadCompleted(const engine::Bundle& bundle, bool fromCache);

    engine::Ref<engine::Skeleton> skeletonIntro;
    engine::Ref<engine::Object> CanvasGO;
    engine::Ref<engine::Object> progresBar;
    std::shared_ptr<engine::Template> progresBarTemplate;

private:
    void GoOn();
    bool downloading = false;
};

}  // namespace CoreUtils
