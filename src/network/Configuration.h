#pragma once
// Device identification.
#include <string>

namespace tqv {

class Configuration {
public:
    static constexpr const char* kDeviceUniqueIdentifierKey = "DeviceUniqueIdentifier";

    // The stored setting "DeviceUniqueIdentifier" when it is not blank, else the host name
    // followed by the name of the folder that holds the working folder.
    static std::string DeviceUniqueIdentifier();
};

}  // namespace tqv
