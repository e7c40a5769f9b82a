#ifndef RECORDS_DV_RECORDDIRINFO_H
#define RECORDS_DV_RECORDDIRINFO_H

#include <string>

// One recording or snapshot directory in the new form. Written as a
// "DV_RecordDirInfo" element whose attributes carry the field names with
// the prefix DV_.
class DV_RecordDirInfo
{
public:
    int getDiskType() const;
    void setDiskType(int p_nDiskType);

    const std::string& getDiskName() const;
    void setDiskName(const std::string& p_strDiskName);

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
    std::string m_strDiskName;
    int m_nGroupId = 1;
    int m_nUsableSpace = 0;
    int m_nFreeSpace = 0;
    int m_nAttribute = 1;
    bool m_bEnableFlag = false;
    int m_nAlarmThreshold = 0;
    int m_nStatus = 1;
    int m_nFileSystem = 0;
};

#endif
