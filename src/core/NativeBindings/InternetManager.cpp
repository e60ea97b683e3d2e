/*
 * Sorts the platform's reachability report into three kinds; whatever is neither local network nor
 * carrier data counts as None, and so as not connected.
 */
#include "core/NativeBindings/InternetManager.h"

#include "engine/device/Device.h"

namespace CoreUtils {

InternetManager::NetworkTypes InternetManager::CheckInternetType() {
    const engine::Reachability reachability = engine::Device::Get().NetworkReachability();
    if (reachability == engine::Reachability::LocalNetwork) return NetworkTypes::WiFi;
    if (reachability == engine::Reachability::CarrierData) return NetworkTypes::Mobile;
    return NetworkTypes::None;
}

}  // namespace CoreUtils
