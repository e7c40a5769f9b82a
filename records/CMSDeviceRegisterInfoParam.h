#ifndef RECORDS_CMSDEVICEREGISTERINFOPARAM_H
#define RECORDS_CMSDEVICEREGISTERINFOPARAM_H

#include "records/BoundedText.h"

// The device's registration identity with the central management
// platform. Written with the attribute "DeviceRegisterID".
class CMSDeviceRegisterInfoParam
{
public:
    const char* getDeviceRegisterID() const;
    bool setDeviceRegisterID(const char* p_szDeviceRegisterID);

private:
    BoundedText<129> m_szDeviceRegisterID;
};

#endif
