#include "tests/sensor/support/WatchedUART.h"

WatchedUART::WatchedUART(IUARTController& p_port) : m_port(p_port)
{
}

WatchedUART::~WatchedUART() {}

int WatchedUART::openPort(const char* p_szDevice)
{
    const int handle = m_port.openPort(p_szDevice);
    if (handle >= 0) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_openHandles.insert(handle);
    }
    return handle;
}

int WatchedUART::closePort(int p_nHandle)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_openHandles.erase(p_nHandle);
    }
    return m_port.closePort(p_nHandle);
}

int WatchedUART::setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity, int p_nStopBits)
{
    return m_port.setPortAttributes(p_nHandle, p_nBaudRate, p_nDataBits, p_nParity, p_nStopBits);
}

int WatchedUART::writePort(int p_nHandle, const char* p_pData, int p_nLength)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back(Event{std::this_thread::get_id(), true});
        m_nUnopenedWrites += m_openHandles.count(p_nHandle) == 0 ? 1 : 0;
    }
    return m_port.writePort(p_nHandle, p_pData, p_nLength);
}

int WatchedUART::readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait)
{
    const int result = m_port.readPort(p_nHandle, p_pBuffer, p_nLength, p_nWait);
    std::lock_guard<std::mutex> guard(m_lock);
    m_reads.push_back(Read{p_nLength, p_nWait, result});
    m_events.push_back(Event{std::this_thread::get_id(), false});
    return result;
}

std::vector<WatchedUART::Read> WatchedUART::reads() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_reads;
}

int WatchedUART::waitedUnits() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    int units = 0;
    for (const Read& read : m_reads) {
        if (read.result < read.length) {
            units += read.wait;
        }
    }
    return units;
}

int WatchedUART::writes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    int count = 0;
    for (const Event& event : m_events) {
        count += event.write ? 1 : 0;
    }
    return count;
}

int WatchedUART::writesToUnopenedHandles() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_nUnopenedWrites;
}

int WatchedUART::interleavedWrites() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    int count = 0;
    for (std::size_t i = 0; i < m_events.size(); ++i) {
        if (!m_events[i].write) {
            continue;
        }
        std::size_t next = i + 1;
        while (next < m_events.size() && m_events[next].thread != m_events[i].thread) {
            ++next;
        }
        if (next == m_events.size() || m_events[next].write) {
            continue;  // a frame without a reply read: no exchange held open
        }
        for (std::size_t j = i + 1; j < next; ++j) {
            count += m_events[j].write ? 1 : 0;
        }
    }
    return count;
}

void WatchedUART::clear()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_reads.clear();
    m_events.clear();
    m_nUnopenedWrites = 0;
}
