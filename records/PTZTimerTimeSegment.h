#ifndef RECORDS_PTZTIMERTIMESEGMENT_H
#define RECORDS_PTZTIMERTIMESEGMENT_H

#include "records/BoundedText.h"

// One timed PTZ operation: begin time, end time and the name of the
// operation. Written as a "PTZTimerTimeSegment" element, the times in the
// unsigned 64-bit form. Two segments are equal when both times and the
// operation texts are equal.
class PTZTimerTimeSegment
{
public:
    unsigned int getBeginTime() const;
    void setBeginTime(unsigned int p_uBeginTime);

    unsigned int getEndTime() const;
    void setEndTime(unsigned int p_uEndTime);

    const char* getPTZOperation() const;
    bool setPTZOperation(const char* p_szPTZOperation);

    bool operator==(const PTZTimerTimeSegment& p_objOther) const;

private:
    unsigned int m_uBeginTime = 0;
    unsigned int m_uEndTime = 0;
    BoundedText<33> m_szPTZOperation;
};

#endif
