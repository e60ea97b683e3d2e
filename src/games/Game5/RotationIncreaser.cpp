#include "games/Game5/RotationIncreaser.h"

ENGINE_COMPONENT(Quillo::RotationIncreaser, "RotationIncreaser");

namespace Quillo {

void RotationIncreaser::Describe(engine::Fields<RotationIncreaser>& fields) {
    fields.Add("respawner", &RotationIncreaser::respawner).Required();
}

void RotationIncreaser::Check() const {
    if (!object().Get<Rotator>()) throw std::runtime_error("a RotationIncreaser needs a Rotator on its object");
}

void RotationIncreaser::OnCreate() {
    rotationProcess = object().Get<Rotator>();
    respawner->Completed.Subscribe(engine::Owner(this), [this] { Speed(); });
}

// The change is not eased: the new speed holds from the next frame.
void RotationIncreaser::Speed() {
    if (rotationProcess) rotationProcess->SetSpeed(kFinalSpeed);
}

}  // namespace Quillo
