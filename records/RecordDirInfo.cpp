#include "records/RecordDirInfo.h"

int RecordDirInfo::getDiskType() const
{
    return m_nDiskType;
}

void RecordDirInfo::setDiskType(int p_nDiskType)
{
    m_nDiskType = p_nDiskType;
}

const char* RecordDirInfo::getDiskName() const
{
    return m_szDiskName.c_str();
}

bool RecordDirInfo::setDiskName(const char* p_szDiskName)
{
    return m_szDiskName.assign(p_szDiskName);
}

int RecordDirInfo::getGroupId() const
{
    return m_nGroupId;
}

void RecordDirInfo::setGroupId(int p_nGroupId)
{
    m_nGroupId = p_nGroupId;
}

int RecordDirInfo::getUsableSpace() const
{
    return m_nUsableSpace;
}

void RecordDirInfo::setUsableSpace(int p_nUsableSpace)
{
    m_nUsableSpace = p_nUsableSpace;
}

int RecordDirInfo::getFreeSpace() const
{
    return m_nFreeSpace;
}

void RecordDirInfo::setFreeSpace(int p_nFreeSpace)
{
    m_nFreeSpace = p_nFreeSpace;
}

int RecordDirInfo::getAttribute() const
{
    return m_nAttribute;
}

void RecordDirInfo::setAttribute(int p_nAttribute)
{
    m_nAttribute = p_nAttribute;
}

bool RecordDirInfo::getEnableFlag() const
{
    return m_bEnableFlag;
}

void RecordDirInfo::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

int RecordDirInfo::getAlarmThreshold() const
{
    return m_nAlarmThreshold;
}

void RecordDirInfo::setAlarmThreshold(int p_nAlarmThreshold)
{
    m_nAlarmThreshold = p_nAlarmThreshold;
}

int RecordDirInfo::getStatus() const
{
    return m_nStatus;
}

void RecordDirInfo::setStatus(int p_nStatus)
{
    m_nStatus = p_nStatus;
}

int RecordDirInfo::getFileSystem() const
{
    return m_nFileSystem;
}

void RecordDirInfo::setFileSystem(int p_nFileSystem)
{
    m_nFileSystem = p_nFileSystem;
}
