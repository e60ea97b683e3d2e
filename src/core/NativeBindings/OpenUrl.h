// Lets a button open an address.
#pragma once

#include "engine/scene/Component.h"

namespace CoreUtils {

class OpenUrl : public engine::Component {
public:
    static void Describe(engine::Fields<OpenUrl>& fields);

    void OnUrlButtonPressed(const std::string& url);
};

}  // namespace CoreUtils
