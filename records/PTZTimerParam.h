#ifndef RECORDS_PTZTIMERPARAM_H
#define RECORDS_PTZTIMERPARAM_H

#include <vector>

#include "records/PTZTimerTimeSegment.h"
#include "records/TimeStruct.h"

// The PTZ timer of one camera (old PTZ timer file). Written as a
// "PTZTimerParam" element with the child "TimeStruct" and one
// "PTZTimerTimeSegment" child per segment.
class PTZTimerParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getTimerMode() const;
    void setTimerMode(int p_nTimerMode);

    TimeStruct& getTimeStruct();
    const TimeStruct& getTimeStruct() const;
    void setTimeStruct(const TimeStruct& p_objTimeStruct);

    std::vector<PTZTimerTimeSegment>& getPTZTimerTimeSegmentList();
    const std::vector<PTZTimerTimeSegment>& getPTZTimerTimeSegmentList() const;
    void setPTZTimerTimeSegmentList(const std::vector<PTZTimerTimeSegment>& p_vecPTZTimerTimeSegmentList);

private:
    bool m_bEnableFlag = false;
    int m_nCameraId = 0;
    int m_nTimerMode = 2;
    TimeStruct m_objTimeStruct;
    std::vector<PTZTimerTimeSegment> m_vecPTZTimerTimeSegmentList;
};

#endif
