#ifndef TESTS_SENSOR_SUPPORT_PTYPEER_H
#define TESTS_SENSOR_SUPPORT_PTYPEER_H

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A module emulator on the master side of a pseudo-terminal pair: the code
// under test opens slaveName() (a real tty under /dev/pts) with
// SerialUARTController and every byte crosses the tty. The peer records
// what it receives, answers scripted requests and can chatter without end.
class PtyPeer {
public:
    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer&) = delete;
    PtyPeer& operator=(const PtyPeer&) = delete;

    bool isOpen() const;
    const std::string& slaveName() const;

    // When the bytes received since the last answer end with p_strRequest,
    // p_strReply is sent (rules are tried in the order they were added;
    // each rule answers every time its request comes).
    void addReply(const std::string& p_strRequest, const std::string& p_strReply);
    // Sends bytes now.
    void send(const std::string& p_strBytes);
    // Sends p_strBytes over and over until turned off; turned off, it
    // returns once no block of it is being written.
    void setChatter(bool p_bOn, const std::string& p_strBytes = std::string(20, '\x55'));

    std::string received() const;
    bool waitForReceived(std::size_t p_nCount, int p_nMilliseconds) const;
    long long chatterBytesSent() const;

private:
    void run();

    int m_nMaster;
    int m_nSlave;
    std::string m_strSlaveName;
    std::atomic<bool> m_bStop;
    std::atomic<bool> m_bChatter;
    std::atomic<long long> m_nChatterSent;
    mutable std::mutex m_lock;
    std::mutex m_chatterLock;
    std::string m_strChatter;
    std::string m_strReceived;
    std::string m_strPending;
    std::vector<std::pair<std::string, std::string> > m_replies;
    std::thread m_thread;
};

#endif
