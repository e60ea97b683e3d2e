/*
 * Offers scene data one action, "OnUrlButtonPressed", whose handler passes the string it is given
 * unchanged to the native bindings.
 */
#include "core/NativeBindings/OpenUrl.h"

#include "core/NativeBindings/MyNativeBindings.h"

namespace CoreUtils {

void OpenUrl::Describe(engine::Fields<OpenUrl>& fields) {
    fields.Action("OnUrlButtonPressed", &OpenUrl::OnUrlButtonPressed);
}

void OpenUrl::OnUrlButtonPressed(const std::string& url) {
    OVToolkitUtilities::NativeBindings::MyNativeBindings::OpenURL(url);
}

ENGINE_COMPONENT(OpenUrl, "OpenUrl");

}  // namespace CoreUtils
