#ifndef TECHNIC_GTHREADINFO_H
#define TECHNIC_GTHREADINFO_H

#include <atomic>
#include <cstdint>
#include <string>

// Heartbeat record of one GThread. Its serialized form (the heartbeat record
// read by the thread monitor) is: thread id big-endian at 0, state in host
// byte order at 4, timeout big-endian at 8, reserved as 64-bit big-endian at
// 12, the name's bytes (no terminator) at 20.
class GThreadInfo {
public:
    enum { STATE_RUNNING = 1, STATE_STOPPED = 2 };
    enum { HEADER_SIZE = 20 };

    GThreadInfo();

    void setThreadId(int p_nThreadId);
    int getThreadId() const;
    void setState(int p_nState);
    int getState() const;
    void setTimeout(int p_nSeconds);
    int getTimeout() const;
    void setName(const std::string& p_strName);
    const std::string& getName() const;

    // 20 + name length.
    int getSerializedSize() const;
    // Writes the record; returns its length, or -2 (nothing written) when it
    // is larger than p_nCapacity.
    int serialize(char* p_pBuffer, unsigned int p_nCapacity) const;

private:
    std::atomic<int32_t> m_nThreadId;
    std::atomic<int32_t> m_nState;
    std::atomic<int32_t> m_nTimeout;
    int64_t m_nReserved;
    std::string m_strName;
};

#endif
