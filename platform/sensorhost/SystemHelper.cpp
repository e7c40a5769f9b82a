#include "sensor/host/SystemHelper.h"

#include "platform/sensorhost/RebootRecord.h"

int SystemHelper::rebootDevice(const std::string& p_strReason)
{
    RebootRecord::add(p_strReason);
    return 1;
}
