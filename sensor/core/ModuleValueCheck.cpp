#include "sensor/core/ModuleValueCheck.h"

bool ModuleValueCheck::isUartDevice(const std::string& p_strDevice)
{
    return p_strDevice.size() > 5 && p_strDevice.compare(0, 5, "/dev/") == 0 &&
           p_strDevice.find("..") == std::string::npos;
}

bool ModuleValueCheck::isPlainFileName(const std::string& p_strName)
{
    return p_strName.find('/') == std::string::npos && p_strName.find("..") == std::string::npos;
}
