#ifndef RECORDS_RECORDPOLICYBASE_H
#define RECORDS_RECORDPOLICYBASE_H

#include "records/BoundedText.h"
#include "records/TimeStruct.h"

// Common part of a recording policy. The system only carries it along with
// the manual part of a record policy: nothing fills, reads or writes it.
class RecordPolicyBase
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    const char* getPolicyName() const;
    bool setPolicyName(const char* p_szPolicyName);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getStreamId() const;
    void setStreamId(int p_nStreamId);

    TimeStruct& getStartTime();
    const TimeStruct& getStartTime() const;
    void setStartTime(const TimeStruct& p_oStartTime);

    int getDuration() const;
    void setDuration(int p_nDuration);

    TimeStruct& getEndTime();
    const TimeStruct& getEndTime() const;
    void setEndTime(const TimeStruct& p_oEndTime);

    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    bool getFileLockFlag() const;
    void setFileLockFlag(bool p_bFileLockFlag);

private:
    BoundedText<33> m_szDeviceId;
    BoundedText<49> m_szPolicyName;
    int m_nCameraId = 0;
    int m_nStreamId = 0;
    TimeStruct m_oStartTime;
    int m_nDuration = 0;
    TimeStruct m_oEndTime;
    bool m_bEnableFlag = false;
    bool m_bFileLockFlag = false;
};

#endif
