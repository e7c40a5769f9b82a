#ifndef RECORDS_DEVICETYPE_H
#define RECORDS_DEVICETYPE_H

#include "records/BoundedText.h"

// One entry of the device-type dictionary (old table device_type,
// "DeviceType.xml"). Written as a "DeviceType" element.
class DeviceType
{
public:
    int getDeviceTypeId() const;
    void setDeviceTypeId(int p_nDeviceTypeId);

    const char* getDeviceTypeName() const;
    bool setDeviceTypeName(const char* p_szDeviceTypeName);

private:
    int m_nDeviceTypeId = 0;
    BoundedText<17> m_szDeviceTypeName;
};

#endif
