#include "platform/sensorhost/RebootRecord.h"

#include <mutex>

namespace {

std::mutex& reasonLock()
{
    static std::mutex lock;
    return lock;
}

std::vector<std::string>& reasonList()
{
    static std::vector<std::string> list;
    return list;
}

}  // namespace

void RebootRecord::add(const std::string& p_strReason)
{
    std::lock_guard<std::mutex> guard(reasonLock());
    reasonList().push_back(p_strReason);
}

std::vector<std::string> RebootRecord::reasons()
{
    std::lock_guard<std::mutex> guard(reasonLock());
    return reasonList();
}

void RebootRecord::clear()
{
    std::lock_guard<std::mutex> guard(reasonLock());
    reasonList().clear();
}
