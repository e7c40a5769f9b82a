#ifndef TESTS_SENSOR_SUPPORT_WATCHEDUART_H
#define TESTS_SENSOR_SUPPORT_WATCHEDUART_H

#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "sensor/host/IUARTController.h"

// Stands between a controller and the real port: passes every call on and
// notes what happened. Reads are recorded with their wait; a read that came
// back short lasted its whole wait. An exchange is a thread's write and the
// read the same thread makes next; a write of another thread that starts
// before that read has returned puts its frame between the exchange's frame
// and its reply, and is counted as interleaved.
class WatchedUART : public IUARTController {
public:
    struct Read {
        int length;
        int wait;
        int result;
    };

    // p_port must outlive the watcher.
    explicit WatchedUART(IUARTController& p_port);
    ~WatchedUART() override;

    int openPort(const char* p_szDevice) override;
    int closePort(int p_nHandle) override;
    int setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity, int p_nStopBits) override;
    int writePort(int p_nHandle, const char* p_pData, int p_nLength) override;
    int readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait) override;

    std::vector<Read> reads() const;
    // Sum of the waits of the reads that came back short: wait units spent.
    int waitedUnits() const;
    int writes() const;
    // Writes to a handle that no openPort through the watcher returned (or
    // that was closed since).
    int writesToUnopenedHandles() const;
    int interleavedWrites() const;
    void clear();

private:
    IUARTController& m_port;
    mutable std::mutex m_lock;
    struct Event {
        std::thread::id thread;
        bool write;  // a write started, else a read returned
    };

    std::vector<Read> m_reads;
    std::vector<Event> m_events;
    std::set<int> m_openHandles;
    int m_nUnopenedWrites = 0;
};

#endif
