#ifndef TESTS_SENSOR_SUPPORT_SCRIPTEDUART_H
#define TESTS_SENSOR_SUPPORT_SCRIPTEDUART_H

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "sensor/host/IUARTController.h"

// In-process IUARTController for unit tests: records every call, answers
// reads from a queue of scripted byte blocks (a block longer than the read
// is handed out over several reads), and can keep sending for ever.
class ScriptedUART : public IUARTController {
public:
    struct Read {
        int handle;
        int length;
        int wait;
        int result;
    };

    ScriptedUART();
    ~ScriptedUART() override;

    int openPort(const char* p_szDevice) override;
    int closePort(int p_nHandle) override;
    int setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity, int p_nStopBits) override;
    int writePort(int p_nHandle, const char* p_pData, int p_nLength) override;
    int readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait) override;

    void queueBytes(const std::string& p_strBytes);
    // Every read returns as many bytes as asked.
    void setEndless(bool p_bEndless);
    // A line that trickles: every read first waits this long, then brings
    // one byte (0x55) whatever it asked for; 0 turns it off.
    void setTrickle(int p_nMilliseconds);
    // Writes report this many bytes written (-1: all).
    void setWriteResult(int p_nResult);
    void setOpenResult(int p_nHandle);
    void setAttributesResult(int p_nResult);

    std::vector<std::string> writes() const;
    std::vector<Read> reads() const;
    std::vector<std::string> openedDevices() const;
    std::vector<std::vector<int> > attributes() const;

private:
    mutable std::mutex m_lock;
    std::deque<char> m_pending;
    bool m_bEndless;
    std::atomic<int> m_nTrickleMs;
    int m_nWriteResult;
    int m_nOpenResult;
    int m_nAttributesResult;
    std::vector<std::string> m_writes;
    std::vector<Read> m_reads;
    std::vector<std::string> m_opened;
    std::vector<std::vector<int> > m_attributes;
};

#endif
