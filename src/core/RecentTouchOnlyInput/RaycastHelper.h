// Tells whether the first finger lies over anything that the event system can hit.
#pragma once

struct RaycastHelper {
    static bool IsPointerOverUIObject();
};
