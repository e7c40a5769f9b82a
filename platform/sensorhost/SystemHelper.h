#ifndef PLATFORM_SENSORHOST_SYSTEMHELPER_H
#define PLATFORM_SENSORHOST_SYSTEMHELPER_H

#include <string>
#include <vector>

// The host's device services. Here a reboot only records its reason.
class SystemHelper {
public:
    static int rebootDevice(const std::string& p_strReason);

    static std::vector<std::string> rebootReasons();
    static void clearRebootReasons();
};

#endif
