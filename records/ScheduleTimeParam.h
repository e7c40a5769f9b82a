#ifndef RECORDS_SCHEDULETIMEPARAM_H
#define RECORDS_SCHEDULETIMEPARAM_H

#include <vector>

#include "records/BoundedText.h"
#include "records/ScheduleTimeSegment.h"
#include "records/ScheduleWeek.h"

// The whole schedule of one event or policy: week days with their time
// ranges and absolute time segments. The holder names its element
// ("ScheduleTimeParam" in the events, "ScheduleRecordTimeParam" in the
// schedule parts of the record and snapshot policies).
class ScheduleTimeParam
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    std::vector<ScheduleWeek>& getScheduleWeekList();
    const std::vector<ScheduleWeek>& getScheduleWeekList() const;
    void setScheduleWeekList(const std::vector<ScheduleWeek>& p_vecScheduleWeekList);

    std::vector<ScheduleTimeSegment>& getScheduleTimeSegmentList();
    const std::vector<ScheduleTimeSegment>& getScheduleTimeSegmentList() const;
    void setScheduleTimeSegmentList(const std::vector<ScheduleTimeSegment>& p_vecScheduleTimeSegmentList);

private:
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    std::vector<ScheduleWeek> m_vecScheduleWeekList;
    std::vector<ScheduleTimeSegment> m_vecScheduleTimeSegmentList;
};

#endif
