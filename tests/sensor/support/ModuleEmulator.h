#ifndef TESTS_SENSOR_SUPPORT_MODULEEMULATOR_H
#define TESTS_SENSOR_SUPPORT_MODULEEMULATOR_H

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/sensor/support/EmulatedLink.h"

// A camera module on the far side of a pseudo-terminal. The controller under
// test opens slaveName() with SerialUARTController; every byte it writes is
// cut into frames by the link, each frame is checked (a malformed or unknown
// one is refused: no reply, noted in refused()) and answered from the link's
// state. Replies can be spoilt on purpose: the next n replies (or all of
// them) silent, short, late, garbage or preceded by a stale reply.
// With a baud rate set, every frame takes its time on the wire (10 bit times
// per byte) in both directions.
class ModuleEmulator {
public:
    enum Fault { Normal, Silent, Short, Late, Garbage, Stale };

    struct Entry {
        char direction;  // '>' received frame, '<' reply sent, '!' refused bytes
        std::string bytes;
        std::string note;
    };

    explicit ModuleEmulator(std::unique_ptr<EmulatedLink> p_pLink);
    ~ModuleEmulator();
    ModuleEmulator(const ModuleEmulator&) = delete;
    ModuleEmulator& operator=(const ModuleEmulator&) = delete;

    bool isOpen() const;
    const std::string& slaveName() const;

    // The next p_nCount replies get the fault; -1: every reply from now on.
    // Faults queue up in the order they were given.
    void injectFault(Fault p_eFault, int p_nCount = 1);
    void clearFaults();
    // Returns once no byte has come in and no frame been taken for
    // p_nMilliseconds (at most 5 s): the frames a controller sent while the
    // module was silent are all taken, silently, before the faults are
    // cleared. A module that falls silent answers none of them later.
    void waitQuiet(int p_nMilliseconds = 100) const;
    // How long a Late reply is held back.
    void setLateMilliseconds(int p_nMilliseconds);
    // Every reply leaves this long after its frame came in (0, the default:
    // at once). The frames behind it are read and answered on their own
    // time meanwhile: a slow module that never stalls, each answer as late
    // as the others. Faults still apply (a Late reply comes later still).
    void setAnswerDelayMilliseconds(int p_nMilliseconds);
    // 0: no line timing (the default).
    void setBaudRate(int p_nBaud);

    // Sends bytes now, unasked (stray input on the line).
    void send(const std::string& p_strBytes);
    // Sends what the line takes of the bytes now, without waiting (a full
    // line loses the rest); the count sent.
    std::size_t offer(const std::string& p_strBytes);

    // Runs p_function on the link under the emulator's lock (read or change
    // its state while the emulator runs). The link's own readers and setters
    // take the same lock, so a reference to the link kept from here may be
    // used as well.
    void withLink(const std::function<void(EmulatedLink&)>& p_function);

    std::vector<Entry> transcript() const;
    // Frames received and accepted, in order.
    std::vector<std::string> frames() const;
    // Bytes refused, in order.
    std::vector<std::string> refused() const;
    // All bytes received.
    std::string received() const;
    void clearTranscript();
    // Waits until p_nCount frames were accepted (or refused ones counted as well).
    bool waitForFrames(std::size_t p_nCount, int p_nMilliseconds) const;
    // Bytes of every frame received and every reply sent.
    long long wireBytes() const;

    // Every transcript line as it happens (for a program that prints them).
    void setTranscriptSink(const std::function<void(const std::string&)>& p_sink);
    // One transcript line: "> 81 01 04 4E 00 00 00 07 FF", text frames also as text.
    std::string format(const Entry& p_entry) const;

private:
    void run();
    void handleFrame(const std::string& p_strFrame, std::chrono::steady_clock::time_point p_arrival);
    void note(char p_cDirection, const std::string& p_strBytes, const std::string& p_strNote);
    Fault takeFault();
    void pace(std::chrono::steady_clock::time_point p_until);
    // Sends the held-back replies that are due.
    void sendDueReplies();
    void sendReply(const std::string& p_strBytes, const std::string& p_strWhat);
    std::chrono::microseconds wireTime(std::size_t p_nBytes) const;

    std::unique_ptr<EmulatedLink> m_pLink;
    int m_nMaster;
    int m_nSlave;
    std::string m_strSlaveName;
    std::atomic<bool> m_bStop;
    std::atomic<int> m_nLateMs;
    std::atomic<int> m_nAnswerDelayMs;
    std::atomic<int> m_nBaud;
    std::atomic<long long> m_nWireBytes;
    // Also the link's lock (EmulatedLink::shareLock): recursive, as the
    // link's setters take it inside withLink and answer.
    mutable std::recursive_mutex m_lock;
    std::deque<std::pair<Fault, int> > m_faults;
    struct HeldReply {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
        std::string what;
    };
    // Replies of the answer delay, run-loop thread only.
    std::vector<HeldReply> m_held;
    std::vector<Entry> m_transcript;
    std::string m_strReceived;
    std::string m_strPending;
    std::chrono::steady_clock::time_point m_pendingSince;
    std::chrono::steady_clock::time_point m_lineFree;
    std::function<void(const std::string&)> m_sink;
    std::thread m_thread;
};

#endif
