#ifndef SENSOR_CORE_MODULEVALUECHECK_H
#define SENSOR_CORE_MODULEVALUECHECK_H

#include <string>

// Checks of names that come from module and UI configuration files before
// they are used as paths.
class ModuleValueCheck {
public:
    // A UART device: a path under /dev/ without "..".
    static bool isUartDevice(const std::string& p_strDevice);
    // A file or folder name (or name prefix) without "/" and "..".
    static bool isPlainFileName(const std::string& p_strName);
};

#endif
