#ifndef SENSOR_HOST_SYSTEMHELPER_H
#define SENSOR_HOST_SYSTEMHELPER_H

#include <string>

// The host's device services.
class SystemHelper {
public:
    // Reboots the device; the reason goes into the host's reboot record.
    static int rebootDevice(const std::string& p_strReason);
};

#endif
