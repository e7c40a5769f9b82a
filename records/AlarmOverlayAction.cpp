#include "records/AlarmOverlayAction.h"

int AlarmOverlayAction::getEventTypeId() const
{
    return m_nEventTypeId;
}

void AlarmOverlayAction::setEventTypeId(int p_nEventTypeId)
{
    m_nEventTypeId = p_nEventTypeId;
}

const char* AlarmOverlayAction::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool AlarmOverlayAction::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int AlarmOverlayAction::getCameraId() const
{
    return m_nCameraId;
}

void AlarmOverlayAction::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

OSDInfo& AlarmOverlayAction::getOSDInfo()
{
    return m_oOSDInfo;
}

const OSDInfo& AlarmOverlayAction::getOSDInfo() const
{
    return m_oOSDInfo;
}

void AlarmOverlayAction::setOSDInfo(const OSDInfo& p_oOSDInfo)
{
    m_oOSDInfo = p_oOSDInfo;
}
