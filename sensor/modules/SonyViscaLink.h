#ifndef SENSOR_MODULES_SONYVISCALINK_H
#define SENSOR_MODULES_SONYVISCALINK_H

#include <initializer_list>
#include <string>

#include "sensor/host/IUARTController.h"
#include "sensor/host/ModuleConfigure.h"
#include "technic/DVMutex.h"

class ISensorController;

// The VISCA exchange of the Sony camera blocks (camera address 1): a command
// waits for its acknowledge or completion, an inquiry for a reply of a fixed
// length, each with three tries and a drain after every failed try. An
// exchange that had a failed try ends with input dropped for a bounded time,
// so a reply late for it is never taken by a later exchange (a later try of
// the same exchange may take it: it answers the same frame). The
// completion that follows an acknowledge is read (or the line drained)
// before the exchange ends, so no later exchange takes it for its own reply.
// Input already waiting when an exchange starts, and an acknowledge or
// completion in front of an inquiry reply, are discarded. One exchange holds
// the controller's UART mutex from the first write to the last drain.
class SonyViscaLink {
public:
    static const int kTries = 3;
    static const int kReplyWait = 4;
    static const int kReceiveBufferSize = 100;

    SonyViscaLink(ISensorController& p_controller, IUARTController& p_uart, int p_nHandle, DVMutex& p_mutex,
                  char* p_pRecvBuf, const char* p_szLockFile);

    // 1 when the module acknowledged or completed the command within three tries.
    int command(const char* p_pFrame, int p_nLength);
    // 1 when a reply of exactly p_nReplyLength bytes arrived; it is then
    // copied to p_pReply (otherwise p_pReply keeps what the caller put there).
    int inquiry(const char* p_pFrame, int p_nLength, char* p_pReply, int p_nReplyLength);

    // The camera restart of a video-system change: 81 01 04 19 03 FF written
    // straight to the port (initialisation only, no other exchange runs),
    // at most two reads of the answer; 1 after 90 41 FF or 90 42 FF and the
    // 20 s the camera needs, then the line is drained.
    int restartCamera(const char* p_szTimeoutText);

    // Opens and configures the serial port of a Sony block from its module
    // description ("RS485" device and "isInfrared" in the detail, "RS485"
    // settings in the parameters), then drains it. p_nHandle is set as soon
    // as the port is open.
    static int openModulePort(ISensorController& p_controller, IUARTController& p_uart,
                              const ModuleConfigure& p_objModule, const char* p_szModuleName,
                              const char* p_szParameterMissingText, int& p_nHandle, int& p_nIsInfrared);

    // Frame builders: 81 01 04 body FF and 81 09 04 category FF.
    static std::string commandFrame(std::initializer_list<int> p_body);
    static std::string commandFrame(const int* p_pBody, int p_nLength);
    static std::string inquiryFrame(int p_nCategory);
    // True when p_pReply (p_nLength bytes) starts with 90 50 and ends with FF.
    static bool isInquiryReply(const char* p_pReply, int p_nLength);

private:
    void drain();
    // Writes the frame of one try; false (logged, then the drain) when it
    // did not go out whole. p_szOperation names the exchange in the log.
    bool writeTry(const char* p_pFrame, int p_nLength, int p_nAttempt, const char* p_szOperation);
    // Logs a try whose reply did not come (p_nReceived bytes), then the drain.
    void failedRead(const char* p_pFrame, int p_nLength, int p_nAttempt, const char* p_szOperation,
                    int p_nReceived);
    // Throws away what already waits on the line (a late reply of an earlier
    // exchange) without waiting.
    void discardWaiting();
    static bool isAckOrCompletion(const char* p_pBytes);

    ISensorController& m_controller;
    IUARTController& m_uart;
    int m_nHandle;
    DVMutex& m_mutex;
    char* m_pRecvBuf;
    const char* m_szLockFile;
};

#endif
