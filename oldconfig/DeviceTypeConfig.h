#ifndef OLDCONFIG_DEVICETYPECONFIG_H
#define OLDCONFIG_DEVICETYPECONFIG_H

#include <string>
#include <vector>

#include "records/DeviceType.h"

// Reader of the old device-type list ("DeviceType.xml", domain format): the children of
// "DeviceTypeList".
class DeviceTypeConfig {
public:
    DeviceTypeConfig();
    ~DeviceTypeConfig();

    void setPath(const std::string& path);
    // 0, -301, -309 or -233 (see DomainListReader); appends to list.
    int getDeviceTypeList(std::vector<DeviceType>& list);

private:
    std::string m_strPath;
};

#endif
