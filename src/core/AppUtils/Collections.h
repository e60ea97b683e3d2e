// An in-place shuffle in which every order is equally likely.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace OrvelUtils::OVToolkitUtilities::AppUtils::GeneralUtils {

class Collections {
public:
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[engine::Random::Get().Int(0, count)], list[count - 1]);
        }
    }
};

}  // namespace OrvelUtils::OVToolkitUtilities::AppUtils::GeneralUtils
