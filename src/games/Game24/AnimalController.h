// One animal of the which-animal game: its silhouette, the animal itself behind it, and its call.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/input/Handlers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "games/Game24/AnimalsType.h"

namespace Quillo {

class Game24Controller;

/// The object starts inactive, with its skeleton's object inactive and its silhouette transparent. The silhouette is
/// drawn in front of the skeleton and covers it until the round is won.
class AnimalController : public engine::Component, public engine::PointerClickHandler {
public:
    static void Describe(engine::Fields<AnimalController>& fields);

    void ShowSilhouette();
    void HideSilhouette();
    /// The end of the round: the animal appears, acts, calls and shrinks away, and the next round follows.
    void PlayAnimalAnimation();
    /// From the start, cutting off a call still sounding.
    void PlaySound();
    AnimalsType GetAnimalsType() const { return animalsType; }
    std::shared_ptr<engine::Picture> GetAnimalSpriteForShelf() const { return spriteForShelf; }

    engine::Routine DelayShowAnimal(float duration);
    engine::Routine ScaleDownSkeleton(float duration);
    /// Makes the animal tappable once its call has had time to end.
    engine::Routine EnableClick();

    void OnPointerClick(engine::PointerEvent& event) override;

    std::shared_ptr<engine::Clip> animalSound;
    engine::Ref<engine::Sprite> animalSprite;
    engine::Ref<engine::Skeleton> animalSkeleton;
    AnimalsType animalsType = AnimalsType::Goat;
    std::shared_ptr<engine::Picture> spriteForShelf;
    float showAnimalDuration = 0.6f;  // seconds of the silhouette's fade-in
    float scaleDuration = 0.4f;       // seconds of the shrink, of the pause before it and of that before the next round
    engine::Ref<Game24Controller> game24Controller;
    engine::Ref<engine::AudioSource> audioSource;
    bool isDuck = false;  // its reveal is silent: the call it made is enough

private:
    void Check() const override;
    void OnCreate() override;

    engine::Ref<engine::BoxCollider> _boxCollider2D;
    bool _isClickable = false;
};

}  // namespace Quillo
