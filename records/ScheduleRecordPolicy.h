#ifndef RECORDS_SCHEDULERECORDPOLICY_H
#define RECORDS_SCHEDULERECORDPOLICY_H

#include "records/ScheduleTimeParam.h"

// Recording by schedule. Written as a "ScheduleRecordPolicy" element; the
// record type goes under the attribute "ScheduleReocrdType".
class ScheduleRecordPolicy
{
public:
    bool getScheduleRecordOpenFlag() const;
    void setScheduleRecordOpenFlag(bool p_bScheduleRecordOpenFlag);

    int getScheduleRecordType() const;
    void setScheduleRecordType(int p_nScheduleRecordType);

    ScheduleTimeParam& getScheduleRecordTimeParam();
    const ScheduleTimeParam& getScheduleRecordTimeParam() const;
    void setScheduleRecordTimeParam(const ScheduleTimeParam& p_oScheduleRecordTimeParam);

private:
    bool m_bScheduleRecordOpenFlag = false;
    int m_nScheduleRecordType = 1;
    ScheduleTimeParam m_oScheduleRecordTimeParam;
};

#endif
