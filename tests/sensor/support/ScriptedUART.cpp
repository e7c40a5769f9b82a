/*
 * Stands in for a serial port without any device: calls are logged with their arguments, and
 * results come from values the test sets beforehand. Reads draw on one of three sources: a
 * trickle, an endless stream or the queue of scripted bytes. One mutex guards the logs and
 * settings, and the log readers return copies, so a test can look at them while another thread
 * uses the port.
 */
#include "tests/sensor/support/ScriptedUART.h"

#include <chrono>
#include <thread>

ScriptedUART::ScriptedUART()
    : m_bEndless(false), m_nTrickleMs(0), m_nWriteResult(-1), m_nOpenResult(7), m_nAttributesResult(1)
{
}

ScriptedUART::~ScriptedUART() {}

int ScriptedUART::openPort(const char* p_szDevice)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_opened.push_back(p_szDevice != nullptr ? p_szDevice : "");
    return m_nOpenResult;
}

int ScriptedUART::closePort(int)
{
    return 0;
}

int ScriptedUART::setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity, int p_nStopBits)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_attributes.push_back({p_nHandle, p_nBaudRate, p_nDataBits, p_nParity, p_nStopBits});
    return m_nAttributesResult;
}

int ScriptedUART::writePort(int, const char* p_pData, int p_nLength)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_writes.push_back(std::string(p_pData, static_cast<std::size_t>(p_nLength)));
    // The log gets the full data even when a smaller count is reported, so a test sees what the
    // caller tried to write.
    return m_nWriteResult < 0 ? p_nLength : m_nWriteResult;
}

int ScriptedUART::readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait)
{
    // Read once, so the wait and the choice of source below agree even if setTrickle runs
    // meanwhile. The sleep comes before the lock, so other calls are not held up by it.
    const int trickle = m_nTrickleMs.load();
    if (trickle > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(trickle));
    }
    std::lock_guard<std::mutex> guard(m_lock);
    int got = 0;
    if (trickle > 0) {
        if (p_nLength > 0) {
            p_pBuffer[got++] = static_cast<char>(0x55);
        }
    } else if (m_bEndless) {
        for (; got < p_nLength; ++got) {
            p_pBuffer[got] = static_cast<char>(0x55);
        }
    } else {
        // An empty queue ends the read at once; p_nWait is only logged. With five bytes queued,
        // reads of three return 3, 2 and then 0. Queued bytes stay untouched while a trickle or
        // the endless stream is on.
        while (got < p_nLength && !m_pending.empty()) {
            p_pBuffer[got++] = m_pending.front();
            m_pending.pop_front();
        }
    }
    m_reads.push_back(Read{p_nHandle, p_nLength, p_nWait, got});
    return got;
}

void ScriptedUART::queueBytes(const std::string& p_strBytes)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_pending.insert(m_pending.end(), p_strBytes.begin(), p_strBytes.end());
}

void ScriptedUART::setTrickle(int p_nMilliseconds)
{
    m_nTrickleMs = p_nMilliseconds;
}

void ScriptedUART::setEndless(bool p_bEndless)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bEndless = p_bEndless;
}

void ScriptedUART::setWriteResult(int p_nResult)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nWriteResult = p_nResult;
}

void ScriptedUART::setOpenResult(int p_nHandle)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nOpenResult = p_nHandle;
}

void ScriptedUART::setAttributesResult(int p_nResult)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_nAttributesResult = p_nResult;
}

std::vector<std::string> ScriptedUART::writes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_writes;
}

std::vector<ScriptedUART::Read> ScriptedUART::reads() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_reads;
}

std::vector<std::string> ScriptedUART::openedDevices() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_opened;
}

std::vector<std::vector<int> > ScriptedUART::attributes() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_attributes;
}
