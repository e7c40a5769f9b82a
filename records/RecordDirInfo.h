#ifndef RECORDS_RECORDDIRINFO_H
#define RECORDS_RECORDDIRINFO_H

#include "records/BoundedText.h"

// One recording or snapshot directory as the old configuration holds it.
// The disk name is held decoded. Not written to the new files.
class RecordDirInfo
{
public:
    int getDiskType() const;
    void setDiskType(int p_nDiskType);

    const char* getDiskName() const;
    bool setDiskName(const char* p_szDiskName);

    int getGroupId() const;
    void setGroupId(int p_nGroupId);

    int getUsableSpace() const;
    void setUsableSpace(int p_nUsableSpace);

    int getFreeSpace() const;
    void setFreeSpace(int p_nFreeSpace);

    int getAttribute() const;
    void setAttribute(int p_nAttribute);

    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    int getAlarmThreshold() const;
    void setAlarmThreshold(int p_nAlarmThreshold);

    int getStatus() const;
    void setStatus(int p_nStatus);

    int getFileSystem() const;
    void setFileSystem(int p_nFileSystem);

private:
    int m_nDiskType = 0;
    BoundedText<513> m_szDiskName;
    int m_nGroupId = 1;
    int m_nUsableSpace = 0;
    int m_nFreeSpace = 0;
    int m_nAttribute = 1;
    bool m_bEnableFlag = false;
    int m_nAlarmThreshold = 0;
    int m_nStatus = 11;
    int m_nFileSystem = 0;
};

#endif
