#ifndef RECORDS_ALARMTYPE_H
#define RECORDS_ALARMTYPE_H

#include "records/BoundedText.h"

// One entry of the dictionary of alarm types. Written as an "AlarmType"
// element.
class AlarmType
{
public:
    int getAlarmTypeId() const;
    void setAlarmTypeId(int p_nAlarmTypeId);

    const char* getAlarmTypeName() const;
    bool setAlarmTypeName(const char* p_szAlarmTypeName);

private:
    int m_nAlarmTypeId = 0;
    BoundedText<65> m_szAlarmTypeName;
};

#endif
