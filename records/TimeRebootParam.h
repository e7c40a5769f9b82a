#ifndef RECORDS_TIMEREBOOTPARAM_H
#define RECORDS_TIMEREBOOTPARAM_H

#include <vector>

#include "records/RebootTime.h"

// The timed reboot ("TimeRebootParamConfig.xml"). Written as a
// "TimeRebootParam" element with the attribute "EnableTimeReboot" and the
// child "RebootTimeList". The flag setter returns 0.
class TimeRebootParam
{
public:
    bool getEnableTimeReboot() const;
    int setEnableTimeReboot(bool p_bEnableTimeReboot);

    std::vector<RebootTime>& getRebootTimeList();
    const std::vector<RebootTime>& getRebootTimeList() const;
    void setRebootTimeList(const std::vector<RebootTime>& p_vecRebootTimeList);

private:
    bool m_bEnableTimeReboot = false;
    std::vector<RebootTime> m_vecRebootTimeList;
};

#endif
