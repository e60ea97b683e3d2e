/*
 * Registers a round's groups and its animation key under the names `itemTemplates` and
 * `skeletalKey`.
 */
#include "games/Game27/Game27IterationObject.h"

namespace Quillo {

using namespace engine;

void Game27IterationObject::Describe(Fields<Game27IterationObject>& fields) {
    fields.Add("itemTemplates", &Game27IterationObject::itemTemplates);
    fields.Add("skeletalKey", &Game27IterationObject::skeletalKey);
}

}  // namespace Quillo
