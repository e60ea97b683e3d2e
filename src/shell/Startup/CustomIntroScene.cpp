/*
 * Plays the intro while a hidden progress bar stands ready, then downloads a bundle before the
 * next scene. The end of the animation starts the download, whose reports reveal and fill the bar.
 * Success and failure both lead to the same transition.
 */
#include "shell/Startup/CustomIntroScene.h"

#include "core/SceneTransition/SceneTransition.h"
#include "core/SoundManager/SoundEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "shell/AssetBundle/AssetBundleManager.h"

ENGINE_COMPONENT(CoreUtils::CustomIntroScene, "CustomIntroScene");

namespace CoreUtils {

using namespace engine;

void CustomIntroScene::Describe(Fields<CustomIntroScene>& fields) {
    InitialSettings::Describe(fields.As<InitialSettings>());
    fields.Add("CanvasGO", &CustomIntroScene::CanvasGO);
    fields.Add("progresBarTemplate", &CustomIntroScene::progresBarTemplate);
}

// Without a template or a canvas there is no bar, and the download still runs. The bar starts
// transparent and is revealed by the first progress report.
void CustomIntroScene::StartGame() {
    if (!progresBarTemplate || !CanvasGO) return;
    Object& bar = progresBarTemplate->Create(CanvasGO.get());
    bar.scale = Vec3(1);
    bar.Add<CanvasGroup>().alpha = 0;
    progresBar = &bar;
}

// Connects the animation's end to the download, in place of the base's PlaySkeleton and
// OnEndSkeleton. The base sets audioController before it starts this routine, which the sound
// below relies on.
Routine CustomIntroScene::SetAnimation() {
    Skeleton& shown = MakeIntroSkeleton();
    skeletonIntro = &shown;
    skeleton = &shown;
    shown.Play(1, "intro", false);
    shown.Completed().Subscribe(this, [this](const TrackEntry& entry) {
        if (entry.name() == "intro") OnEndSkeletonTrigger(entry);
    });
    if (auto bg = FindClip("bg"); bg && audioController)
        SoundManager::Audio::SoundEffect::PlaySound(*audioController, bg);
    co_await NextFrame();
}

void CustomIntroScene::OnEndSkeletonTrigger(const TrackEntry&) {
    if (downloading) return;
    // Set before the download starts and never cleared, so a repeated completion cannot start a
    // second one.
    downloading = true;
    const auto settings = BundlesController::Load("BundlesController");
    // The callbacks test this reference before use, since they can run after the component has
    // gone.
    const Ref<CustomIntroScene> self(this);
    Start(AssetBundleManager::DownloadBundle(
        settings ? settings->productName : "",
        [self](float share) {
            if (self) self->ShowProgress(share);
        },
        [self](const Bundle& bundle, bool fromCache) {
            if (self) self->OnDownloadCompleted(bundle, fromCache);
        },
        [self] {
            Log("Download failed");
            // Without the bundle the app's own menu still opens: only a required update holds the child back.
            if (self) self->GoOn();
        }));
}

void CustomIntroScene::ShowProgress(float share) {
    if (!progresBar) return;
    if (auto* group = progresBar->Get<CanvasGroup>()) group->alpha = 1;
    if (Object* progress = progresBar->Find("progress")) {
        if (auto* fill = progress->Get<Image>()) fill->fillAmount = share;
    }
}

void CustomIntroScene::OnDownloadCompleted(const Bundle&, bool) {
    GoOn();
}

void CustomIntroScene::GoOn() {
    Start(SceneTransition::_instance().LoadSceneAsyncWithTransition(sceneToLoad, kTransitionSeconds));
}

}  // namespace CoreUtils
