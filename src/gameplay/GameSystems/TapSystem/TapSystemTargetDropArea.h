// Asks for one numbered picture at a time, showing its icon, judges taps and drops against it, and ends the game
// once every number has been delivered.
#pragma once

#include "engine/ui/Image.h"
#include "gameplay/GameSystems/SpawnSystem/RespawnController.h"
#include "gameplay/GameSystems/TapSystem/HintRack.h"
#include "gameplay/GameSystems/TapSystem/TappableElement.h"

namespace Quillo {

/// Numbers run from 1 to `requestedElementsCount`. In pack mode only those of the pack coming in are asked for.
class TapSystemTargetDropArea : public engine::Component {
public:
    static void Describe(engine::Fields<TapSystemTargetDropArea>& fields);

    /// Whether the element is the one asked for; its steps and the target's start either way.
    bool TryInteractWithElement(ISpecificItem& element);
    /// Asks for a number not yet delivered, or ends the game when all are. With none left to ask for in the
    /// range, reports the fault and asks for nothing.
    void SetNewRequestedElement();
    int CurrentRequestedElementId() const { return currentRequestedElementId; }

    engine::Event<> OnNewItemRequested;

    std::vector<engine::Ref<ProcessBase>> correctProcesses;
    std::vector<engine::Ref<ProcessBase>> incorrectProcesses;
    int requestedElementsCount = 0;
    std::vector<std::shared_ptr<engine::Picture>> icons;  // the entry at id - 1 shows that id
    engine::Ref<engine::Image> iconImage;
    engine::Ref<ProcessBase> scaleProcess;  // started on every new request
    std::vector<engine::Ref<ProcessBase>> onCompleteProcesses;
    engine::Ref<HintRack> _hintRack;
    std::vector<engine::Ref<ProcessBase>> beforeStartProcesses;
    engine::Ref<ProcessBase> startGameTrigerProcess;
    bool setIdFromPack = false;
    engine::Ref<RespawnController> respawner;
    int currentPackSize = 0;
    int currentPackStartId = 0;
    int requstedItemsInPackCount = 0;
    int currentRequestedElementId = 0;
    std::vector<int> droppedItems;  // delivered correctly, in order

private:
    void Check() const override;
    void CheckEveryPackStartsWithANumber() const;
    void OnCreate() override { droppedItems.reserve(16); }
    void OnStart() override;
    void OnPackComing(ItemsPack& pack);
    bool Delivered(int id) const;
};

}  // namespace Quillo
