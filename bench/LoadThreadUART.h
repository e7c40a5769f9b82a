#ifndef BENCH_LOADTHREADUART_H
#define BENCH_LOADTHREADUART_H

#include <atomic>
#include <memory>
#include <thread>

#include "sensor/host/IUARTController.h"

// The host's serial port with the bytes that one thread (the thread that
// runs a timed load) writes and reads added up; every call goes on to the
// port it wraps. A thread the load starts (a day/night poll) talks beside the
// load, not in it: its bytes are not counted.
class LoadThreadUART : public IUARTController {
public:
    // Takes p_pPort over.
    explicit LoadThreadUART(IUARTController* p_pPort);
    ~LoadThreadUART() override;
    LoadThreadUART(const LoadThreadUART&) = delete;
    LoadThreadUART& operator=(const LoadThreadUART&) = delete;

    // From now on the calls of p_thread are counted (none: no thread).
    void countThread(std::thread::id p_thread);
    long long countedBytes() const;

    int openPort(const char* p_szDevice) override;
    int closePort(int p_nHandle) override;
    int setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity,
                          int p_nStopBits) override;
    int writePort(int p_nHandle, const char* p_pData, int p_nLength) override;
    int readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait) override;

private:
    void count(int p_nBytes);

    std::unique_ptr<IUARTController> m_pPort;
    std::atomic<std::thread::id> m_objThread;
    std::atomic<long long> m_nBytes;
};

#endif
