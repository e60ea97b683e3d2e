// In-place reordering and shallow copies of lists.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace CoreUtils::CustomListExtension {

class ListExtension {
public:
    /// Walks down from the end, swapping each place with one drawn from the whole list, so not every order is equally
    /// likely. A list of fewer than two draws nothing.
    template <class List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(list.size());
        for (int n = count; n > 1;) {
            const int k = engine::Random::Get().Int(0, count);
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    /// The same elements, in the same order, in a new list.
    template <class T>
    static std::vector<T> Copy(const std::vector<T>& list) {
        return list;
    }
};

}  // namespace CoreUtils::CustomListExtension
