#include "records/DV_RecordDirInfo.h"

int DV_RecordDirInfo::getDiskType() const
{
    return m_nDiskType;
}

void DV_RecordDirInfo::setDiskType(int p_nDiskType)
{
    m_nDiskType = p_nDiskType;
}

const std::string& DV_RecordDirInfo::getDiskName() const
{
    return m_strDiskName;
}

void DV_RecordDirInfo::setDiskName(const std::string& p_strDiskName)
{
    if (&p_strDiskName != &m_strDiskName)
    {
        m_strDiskName = p_strDiskName;
    }
}

int DV_RecordDirInfo::getGroupId() const
{
    return m_nGroupId;
}

void DV_RecordDirInfo::setGroupId(int p_nGroupId)
{
    m_nGroupId = p_nGroupId;
}

int DV_RecordDirInfo::getUsableSpace() const
{
    return m_nUsableSpace;
}

void DV_RecordDirInfo::setUsableSpace(int p_nUsableSpace)
{
    m_nUsableSpace = p_nUsableSpace;
}

int DV_RecordDirInfo::getFreeSpace() const
{
    return m_nFreeSpace;
}

void DV_RecordDirInfo::setFreeSpace(int p_nFreeSpace)
{
    m_nFreeSpace = p_nFreeSpace;
}

int DV_RecordDirInfo::getAttribute() const
{
    return m_nAttribute;
}

void DV_RecordDirInfo::setAttribute(int p_nAttribute)
{
    m_nAttribute = p_nAttribute;
}

bool DV_RecordDirInfo::getEnableFlag() const
{
    return m_bEnableFlag;
}

void DV_RecordDirInfo::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

int DV_RecordDirInfo::getAlarmThreshold() const
{
    return m_nAlarmThreshold;
}

void DV_RecordDirInfo::setAlarmThreshold(int p_nAlarmThreshold)
{
    m_nAlarmThreshold = p_nAlarmThreshold;
}

int DV_RecordDirInfo::getStatus() const
{
    return m_nStatus;
}

void DV_RecordDirInfo::setStatus(int p_nStatus)
{
    m_nStatus = p_nStatus;
}

int DV_RecordDirInfo::getFileSystem() const
{
    return m_nFileSystem;
}

void DV_RecordDirInfo::setFileSystem(int p_nFileSystem)
{
    m_nFileSystem = p_nFileSystem;
}
