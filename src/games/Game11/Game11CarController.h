// The car that Orvel drives to the middle of the street: his animations on the way and at rest, the items that
// leave the car at the end of a half, and the two halves ended by the first two packs handled.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/skeleton/UiSkeleton.h"
#include "gameplay/GameSystems/SpawnSystem/ItemsPack.h"

namespace Quillo {

class Game11CarController : public engine::Component {
public:
    static void Describe(engine::Fields<Game11CarController>& fields);

    /// Bound to a tap on Orvel: his tap animation once, with its sound, and nothing queued behind it.
    void TapOrvel();

    std::vector<engine::Ref<ItemsPack>> packs;
    std::vector<engine::Ref<ProcessBase>> firstPackEndProcesses;
    std::vector<engine::Ref<ProcessBase>> secondPackEndProcesses;
    std::vector<engine::Ref<ProcessBase>> disappearTriggers;  // any of them completing empties the car
    engine::Ref<ProcessBase> moveCenterProcess;
    engine::Ref<engine::Object> container;  // the car's load
    engine::Ref<engine::AudioSource> _source;
    engine::Ref<engine::UiSkeleton> orvel;
    std::string idle;
    std::string move;
    std::string tap;
    int handledPacks = 0;

private:
    void Check() const override;
    void OnCreate() override;
    void HideLoad();
    void PackHandled();
};

}  // namespace Quillo
