#ifndef SENSOR_MODULES_VISCAEXCHANGE_H
#define SENSOR_MODULES_VISCAEXCHANGE_H

#include <chrono>
#include <initializer_list>
#include <string>

#include "sensor/host/IUARTController.h"
#include "technic/DVMutex.h"

class ISensorController;

// The command exchange of the VISCA camera blocks (CMD7300, CMD8100_Old,
// CMD8100, CMD8300). A command is written and answered by a 3-byte
// acknowledge; an inquiry is answered by a reply of a known length. Three
// tries, each failed one traced to the error log and followed by a drain of
// the port; the controller's UART mutex is held from the first write to the
// last drain, so no other exchange falls between.
//
// The completion that follows an acknowledge is taken off the line (or the
// line drained when something else came) before the exchange ends, and
// whatever is already waiting on the line when an exchange starts (a late
// reply, an answer nobody read) is dropped without waiting. Every failed
// try is followed by the drain; an exchange that had a failed try ends with
// input dropped for a bounded time (endExchange), so no later command or
// inquiry takes a late reply of this one for its own. A later try of the
// same exchange may take a late reply of an earlier try: it answers the same
// frame, and every reply of the tries after that one is dropped.
class ViscaExchange {
public:
    enum Style {
        // 90 41 FF or 90 51 FF anywhere in three bytes received.
        AckOrCompletion,
        // Only 90 41 FF or 90 42 FF, exactly three bytes; every command traced.
        StrictAckTraced,
    };

    static const int kTries = 3;
    static const int kReplyWait = 4;
    static const int kAckLength = 3;
    static const int kReceiveBufferSize = 100;

    ViscaExchange(ISensorController& p_owner, Style p_eStyle);

    // Port, handle, mutex and receive buffer of the owner, given at each call
    // since the owner opens its port after construction.
    int command(IUARTController& p_uart, int p_nHandle, DVMutex& p_mutex, char* p_pRecvBuf, const char* p_pFrame,
                int p_nLength);
    // 1 with p_nReplyLength bytes copied to p_pReply when exactly that many
    // came; the content is left to the caller.
    int inquiry(IUARTController& p_uart, int p_nHandle, DVMutex& p_mutex, char* p_pRecvBuf, const char* p_pFrame,
                int p_nLength, char* p_pReply, int p_nReplyLength);

    // 81 01 04 body FF.
    static std::string commandFrame(std::initializer_list<int> p_body);
    static std::string commandFrame(const int* p_pBody, int p_nLength);
    // 81 01 04 category 00 00 0p 0q FF: a value carried as two nibbles.
    static std::string nibbleFrame(int p_nCategory, int p_nValue);
    // 81 09 04 body FF.
    static std::string inquiryFrame(std::initializer_list<int> p_body);
    // A reply of p_nLength bytes in the form 90 50 ... FF.
    static bool isInquiryReply(const char* p_pReply, int p_nLength);
    // The end of an exchange of result p_nResult (1 done, 0 failed) whose
    // last try was p_nAttempt, with p_nWait the reply wait of one try and
    // p_triesSpan the time from just before the first try's write to just
    // after the last try's:
    // - failed (after the last drain): what comes in for one reply wait is
    //   thrown away, so that a reply arriving late for the failed tries is
    //   not taken for the next exchange's own; one read, which lasts the
    //   wait, or less on a line that keeps sending (then nothing can be told
    //   apart anyway);
    // - done after a failed try: the reply taken may have been the first
    //   try's, as late as the module answers; the later tries' replies are
    //   as late, the last one p_triesSpan behind it. What comes in is thrown
    //   away for p_triesSpan (in reads of one drain wait), then for one
    //   reply wait more; a line that keeps sending does not end it early
    //   (p_triesSpan bounds it). About (p_nAttempt - 1) x (reply wait +
    //   drain wait) + one reply wait on a quiet line;
    // - done at the first try: nothing.
    static void endExchange(IUARTController& p_uart, int p_nHandle, int p_nResult, int p_nAttempt, int p_nWait,
                            std::chrono::steady_clock::duration p_triesSpan);

private:
    // 81 kind 04 body FF: kind 01 a command, 09 an inquiry.
    static std::string cameraFrame(int p_nKind, const int* p_pBody, int p_nLength);
    bool isAccepted(const char* p_pReceived, int p_nReceived);
    void discardStale(IUARTController& p_uart, int p_nHandle);
    void takeCompletion(IUARTController& p_uart, int p_nHandle);
    // The drain after every failed try.
    void afterFailedTry();
    // One read of the drops: it lasts the wait, or less when the line fills
    // the whole block first.
    static void dropFor(IUARTController& p_uart, int p_nHandle, int p_nWait);

    ISensorController& m_owner;
    Style m_eStyle;
};

#endif
