/*
 * Forwards serial calls to the wrapped port and returns their results unchanged. Writes and reads
 * also hand their result to one filter, which adds it to the total when the calling thread is the
 * selected one.
 */
#include "bench/LoadThreadUART.h"

LoadThreadUART::LoadThreadUART(IUARTController* p_pPort)
    : m_pPort(p_pPort), m_objThread(std::thread::id()), m_nBytes(0)
{
}

LoadThreadUART::~LoadThreadUART() {}

// The total is not reset here, so a caller measures a span as the difference of two countedBytes
// readings.
void LoadThreadUART::countThread(std::thread::id p_thread)
{
    m_objThread = p_thread;
}

long long LoadThreadUART::countedBytes() const
{
    return m_nBytes;
}

void LoadThreadUART::count(int p_nBytes)
{
    // The port's result is counted, not the requested length: a read of 10 that returns 4 adds 4,
    // and zero or a negative result adds nothing.
    if (p_nBytes > 0 && std::this_thread::get_id() == m_objThread.load()) {
        m_nBytes += p_nBytes;
    }
}

int LoadThreadUART::openPort(const char* p_szDevice)
{
    return m_pPort->openPort(p_szDevice);
}

int LoadThreadUART::closePort(int p_nHandle)
{
    return m_pPort->closePort(p_nHandle);
}

int LoadThreadUART::setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity,
                                      int p_nStopBits)
{
    return m_pPort->setPortAttributes(p_nHandle, p_nBaudRate, p_nDataBits, p_nParity, p_nStopBits);
}

int LoadThreadUART::writePort(int p_nHandle, const char* p_pData, int p_nLength)
{
    const int written = m_pPort->writePort(p_nHandle, p_pData, p_nLength);
    count(written);
    return written;
}

int LoadThreadUART::readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait)
{
    const int read = m_pPort->readPort(p_nHandle, p_pBuffer, p_nLength, p_nWait);
    count(read);
    return read;
}
