#include "records/DeviceType.h"

int DeviceType::getDeviceTypeId() const
{
    return m_nDeviceTypeId;
}

void DeviceType::setDeviceTypeId(int p_nDeviceTypeId)
{
    m_nDeviceTypeId = p_nDeviceTypeId;
}

const char* DeviceType::getDeviceTypeName() const
{
    return m_szDeviceTypeName.c_str();
}

bool DeviceType::setDeviceTypeName(const char* p_szDeviceTypeName)
{
    return m_szDeviceTypeName.assign(p_szDeviceTypeName);
}
