// Whether the device has a network. No request is made, so the network may still lead nowhere.
#pragma once

namespace CoreUtils {

class InternetManager {
public:
    enum class NetworkTypes { None, Mobile, WiFi };

    static bool IsInternetWorking() { return CheckIsInternetConnected(); }
    static NetworkTypes NetworkType() { return CheckInternetType(); }

private:
    static bool CheckIsInternetConnected() { return CheckInternetType() != NetworkTypes::None; }
    static NetworkTypes CheckInternetType();
};

}  // namespace CoreUtils
