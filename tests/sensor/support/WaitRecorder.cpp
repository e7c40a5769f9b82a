#include "tests/sensor/support/WaitRecorder.h"

#include <chrono>
#include <mutex>
#include <thread>

#include "sensor/core/SensorWait.h"

namespace {

std::mutex g_lock;
std::vector<WaitRecorder::Span> g_spans;

void noteWait(const DrovelTime& p_span)
{
    {
        std::lock_guard<std::mutex> guard(g_lock);
        g_spans.push_back(WaitRecorder::Span{p_span.m_sec, p_span.m_usec});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

WaitRecorder::WaitRecorder()
{
    clear();
    SensorWait::setWaitFunction(&noteWait);
}

WaitRecorder::~WaitRecorder()
{
    SensorWait::setWaitFunction(nullptr);
}

std::vector<WaitRecorder::Span> WaitRecorder::spans() const
{
    std::lock_guard<std::mutex> guard(g_lock);
    return g_spans;
}

void WaitRecorder::clear()
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_spans.clear();
}

int WaitRecorder::count(long p_nSeconds, long p_nMicroseconds) const
{
    int n = 0;
    for (const Span& span : spans()) {
        if (span.seconds == p_nSeconds && span.microseconds == p_nMicroseconds) {
            ++n;
        }
    }
    return n;
}
