// A coin on the shop's shelf: it goes down under the finger and pays when let go, if it is the price.
#pragma once

#include "engine/audio/Clip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"

class HintManager;

namespace Quillo {

class Game26Controller;

class CoinHandler : public engine::Component, public engine::ColliderTapHandler {
public:
    static void Describe(engine::Fields<CoinHandler>& fields);

    int GetCountAmount() const { return coinAmount; }
    bool IsPressed() const { return pressedDown; }

    void OnColliderDown() override;
    void OnColliderUp() override;

private:
    std::shared_ptr<engine::Picture> notPressed, pressed;
    engine::Ref<engine::Sprite> cointSprite;
    engine::Ref<Game26Controller> gameController;
    int coinAmount = 1;
    engine::Ref<HintManager> hintManager;
    std::shared_ptr<engine::Clip> touchSound, wrongSound;
    bool pressedDown = false;
};

}  // namespace Quillo
