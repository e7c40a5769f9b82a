#include "records/AlarmPTZAction.h"

#include <cstring>

int AlarmPTZAction::getEventTypeId() const
{
    return m_nEventTypeId;
}

void AlarmPTZAction::setEventTypeId(int p_nEventTypeId)
{
    m_nEventTypeId = p_nEventTypeId;
}

const char* AlarmPTZAction::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool AlarmPTZAction::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assignCleared(p_szDeviceId);
}

int AlarmPTZAction::getCameraId() const
{
    return m_nCameraId;
}

void AlarmPTZAction::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int AlarmPTZAction::getComId() const
{
    return m_nComId;
}

void AlarmPTZAction::setComId(int p_nComId)
{
    m_nComId = p_nComId;
}

int AlarmPTZAction::getPtzId() const
{
    return m_nPtzId;
}

void AlarmPTZAction::setPtzId(int p_nPtzId)
{
    m_nPtzId = p_nPtzId;
}

bool AlarmPTZAction::setPtzOperationCmd(const void* p_pCmd, int p_nLength)
{
    if (p_pCmd == nullptr)
    {
        return false;
    }
    if (p_nLength <= 0)
    {
        return true;
    }
    const int nLength = (p_nLength > MAX_CMD_LEN) ? MAX_CMD_LEN : p_nLength;
    std::memset(m_acPtzOperationCmd, 0, sizeof(m_acPtzOperationCmd));
    std::memcpy(m_acPtzOperationCmd, p_pCmd, static_cast<std::size_t>(nLength));
    m_nPtzOperationCmdLen = nLength;
    return true;
}

const char* AlarmPTZAction::getPtzOperationCmd() const
{
    return m_acPtzOperationCmd;
}

int AlarmPTZAction::getPtzOperationCmdLen() const
{
    return m_nPtzOperationCmdLen;
}

int AlarmPTZAction::getReserve() const
{
    return m_nReserve;
}

void AlarmPTZAction::setReserve(int p_nReserve)
{
    m_nReserve = p_nReserve;
}
