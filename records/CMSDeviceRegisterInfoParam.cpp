#include "records/CMSDeviceRegisterInfoParam.h"

const char* CMSDeviceRegisterInfoParam::getDeviceRegisterID() const
{
    return m_szDeviceRegisterID.c_str();
}

bool CMSDeviceRegisterInfoParam::setDeviceRegisterID(const char* p_szDeviceRegisterID)
{
    return m_szDeviceRegisterID.assign(p_szDeviceRegisterID);
}
