// A picture with a number that the child taps; the scene's tap target judges whether it was the one asked for.
#pragma once

#include "engine/input/Handlers.h"
#include "gameplay/GameSystems/GameElement.h"
#include "gameplay/ProcessSystem/ProcessBase.h"

namespace Quillo {

class TapSystemTargetDropArea;

/// Something the tap target can ask for by its number.
class ISpecificItem {
public:
    virtual ~ISpecificItem() = default;
    virtual int ID() const = 0;
    /// Raised when its answer has been played out.
    engine::Event<> Handled;
};

/// Locked from creation until an unlock step completes, and again after every tap.
class TappableElement : public GameElement, public ISpecificItem, public engine::PointerClickHandler {
public:
    static void Describe(engine::Fields<TappableElement>& fields);

    int ID() const override { return id; }

    engine::Event<bool> Tapped;  // with the judgement of every tap

    int id = 0;
    engine::Ref<TapSystemTargetDropArea> targetDropArea;
    std::vector<engine::Ref<ProcessBase>> correctProcesses;
    std::vector<engine::Ref<ProcessBase>> incorrectProcesses;
    engine::Ref<ProcessBase> handleEndProcess;
    std::vector<engine::Ref<ProcessBase>> unclockItemTrigerProcesses;

private:
    void OnCreate() override;
    void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace Quillo
