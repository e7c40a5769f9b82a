#include "sensor/core/SensorWait.h"

#include <atomic>

namespace {

std::atomic<SensorWait::WaitFunction> g_waitFunction(nullptr);

}  // namespace

void SensorWait::wait(const DrovelTime& p_span)
{
    const WaitFunction function = g_waitFunction.load();
    if (function != nullptr) {
        function(p_span);
        return;
    }
    DrovelTime::wait(p_span);
}

void SensorWait::setWaitFunction(WaitFunction p_function)
{
    g_waitFunction.store(p_function);
}
