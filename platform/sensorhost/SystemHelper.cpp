#include "platform/sensorhost/SystemHelper.h"

#include <mutex>

namespace {

std::mutex& reasonLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<std::string>& reasons()
{
    static std::vector<std::string> list;
    return list;
}

}  // namespace

int SystemHelper::rebootDevice(const std::string& p_strReason)
{
    std::lock_guard<std::mutex> guard(reasonLock());
    reasons().push_back(p_strReason);
    return 1;
}

std::vector<std::string> SystemHelper::rebootReasons()
{
    std::lock_guard<std::mutex> guard(reasonLock());
    return reasons();
}

void SystemHelper::clearRebootReasons()
{
    std::lock_guard<std::mutex> guard(reasonLock());
    reasons().clear();
}
