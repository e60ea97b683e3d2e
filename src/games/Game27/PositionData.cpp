/*
 * Registers the list of standing places under the name `skeletalPositions`.
 */
#include "games/Game27/PositionData.h"

namespace Quillo {

using namespace engine;

void PositionData::Describe(Fields<PositionData>& fields) {
    fields.Add("skeletalPositions", &PositionData::skeletalPositions);
}

}  // namespace Quillo
