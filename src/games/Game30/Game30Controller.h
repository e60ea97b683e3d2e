// Game 30: a colouring picture on paper. One colour at a time is asked for, and its pencil colours its regions.
#pragma once

#include "engine/audio/Clip.h"
#include "gameplay/CommonDragAndDropSystem/CommonShelfController.h"
#include "gameplay/Hint/HintManager.h"
#include "gameplay/ProcessSystem/ProcessBase.h"
#include "games/Game30/Game30IterationObject.h"

namespace Quillo {

class Game30DragAndDrop;

/// Plays the first two pictures of `iterationHolder`, in order.
class Game30Controller : public engine::Component {
public:
    using Element = CommonDragAndDropSystem::CommonDraggableElement;
    using RendPair = Quillo::RendPair;
    // Check refuses a shorter `iterationHolder`, and the game ends after index kPictures - 1.
    static constexpr int kPictures = 2;

    static void Describe(engine::Fields<Game30Controller>& fields);

    // To be called once the right pencil lies on the paper: blocks touch, colours the regions and
    // starts the routine that moves on to the next colour.
    void CheckForComplete(Element& item);
    // Pulses the current colour's regions. This is separate from the drag hint of StartHint and
    // StopHint, so stopping one leaves the other running.
    void ShowCustomHint() const;
    void StopCustomHint() const;
    void StartHint();
    void StopHint();
    void RemoveItemFromShelf(Element& draggableElement);
    void BlockTouch(bool status);
    static void PlaySound(const std::shared_ptr<engine::Clip>& audioClip);
    engine::Routine SpawnItemsByScale(std::vector<engine::Ref<engine::Object>> objectsToSpawn, float spawnDelay,
                                      float scaleDuration);
    // Throws std::out_of_range when `iterationIndex` is outside the list.
    Game30IterationObject& CurrentPicture() { return iterationHolder.at(iterationIndex); }

    std::shared_ptr<engine::Clip> paintSpawnSound;
    std::shared_ptr<engine::Clip> paintingCompleteSound;
    std::shared_ptr<engine::Clip> spawnSound;
    std::vector<Game30IterationObject> iterationHolder;
    // The one slot given to the drag rules at the start, and added to a pencil's own slots when
    // its colour is drawn.
    engine::Ref<engine::Object> dropArea;
    engine::Ref<engine::Sprite> paperShadow;
    engine::Ref<Game30DragAndDrop> game30DragAndDrop;
    float scaleAnimDuration = 0.5f;
    float pencilsSpawnDelay = 0.2f;
    float completeWaitTime = 1;
    // Seconds in which the picture, the paper's shadow and the white back fade in or out together.
    float fadeTime = 0.5f;
    engine::Ref<ProcessBase> packsEndProcesses;
    engine::Ref<HintManager> hintManager;
    engine::Ref<CommonShelfController> _commonShelfController;
    engine::Ref<engine::Sprite> _whiteBack;
    // StartGame sets it after its delay, so the old picture stays current while it fades out.
    int iterationIndex = 0;

private:
    void Check() const override;
    void OnStart() override;
    engine::Routine StartGame(int index);
    engine::Routine ProcessCurrentIteration();
    engine::Routine CheckIterationForComplete();
    engine::Routine EndCurrentIteration();
    engine::Routine FinishGame();
};

}  // namespace Quillo
