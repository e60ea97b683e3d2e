/*
 * Registers one side's parts and finds its places by count: a count of 3 reads entry 2, and `at`
 * throws outside the list.
 */
#include "games/Game28/Game28DataObject.h"

namespace Quillo {

using namespace engine;

void Game28DataObject::Describe(Fields<Game28DataObject>& fields) {
    fields.Add("slotsList", &Game28DataObject::slotsList);
    fields.Add("dropArea", &Game28DataObject::dropArea).Required();
}

std::vector<Ref<Object>> Game28DataObject::GetSlotTransforms(int objectCount) const {
    return slotsList.at(objectCount - 1).GetSlotsTransform();
}

}  // namespace Quillo
