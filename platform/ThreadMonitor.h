#ifndef PLATFORM_THREADMONITOR_H
#define PLATFORM_THREADMONITOR_H

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// One heartbeat message as read from the pipe, decoded field by field.
struct HeartBeatMessage {
    uint32_t length = 0;   // record length field (host byte order)
    int32_t threadId = 0;  // big-endian on the wire
    int32_t state = 0;     // host byte order on the wire
    int32_t timeout = 0;   // big-endian on the wire
    int64_t reserved = 0;  // 64-bit big-endian on the wire
    std::string name;      // length - 20 bytes
    std::string raw;       // the whole message as read, length field included
};

// Stand-in for the platform's thread monitor: creates the heartbeat FIFO and
// reads the messages that managed threads write to it. The read end is open
// from start() to stopReading(); while it is closed, writers find no reader.
// All operations may be called from any thread.
class ThreadMonitor {
public:
    // The device's pipe, firmwarePath("/tmp/threadchannel").
    ThreadMonitor();
    explicit ThreadMonitor(const std::string& p_strFifoPath);
    // Closes the pipe and removes the FIFO.
    ~ThreadMonitor();

    ThreadMonitor(const ThreadMonitor&) = delete;
    ThreadMonitor& operator=(const ThreadMonitor&) = delete;

    // Creates the missing parent directories and the FIFO, then opens its read
    // end (and a write end of its own, so the reader never sees end-of-file).
    bool start();
    // Closes both ends; the FIFO stays, without a reader.
    void stopReading();
    const std::string& path() const { return m_strPath; }

    // The next message in arrival order; false when none is complete within
    // p_nTimeoutMs milliseconds.
    bool next(HeartBeatMessage& p_message, int p_nTimeoutMs);
    // Up to p_nCount messages, waiting at most p_nTimeoutMs in all.
    std::vector<HeartBeatMessage> collect(std::size_t p_nCount, int p_nTimeoutMs);
    // Bytes read from the pipe that do not yet form a whole message.
    std::size_t partialBytes();

private:
    bool decodeOne(HeartBeatMessage& p_message);
    void closeEnds();

    std::string m_strPath;
    int m_nReadFd = -1;
    int m_nWriteFd = -1;
    bool m_bCreated = false;
    std::string m_strPending;
    std::mutex m_mutex;
};

#endif
