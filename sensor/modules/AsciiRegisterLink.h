#ifndef SENSOR_MODULES_ASCIIREGISTERLINK_H
#define SENSOR_MODULES_ASCIIREGISTERLINK_H

#include <string>

#include "sensor/host/IUARTController.h"
#include "technic/DVMutex.h"

class ISensorController;

// The ASCII register link of the CMD7200, the Hitachi family and the SC110N_C: ":W"/":w"
// writes confirmed by their echo, ":R" reads answered with the value in the
// last digits, the completion notice without reply. Three tries, each failed
// try logged with dumps and followed by a drain of the port; the controller's
// own mutex is held for the whole exchange.
class AsciiRegisterLink {
public:
    static const int kTries = 3;
    static const int kEchoWait = 5;
    static const int kReadWait = 4;
    static const char* const kCompletionNotice;

    AsciiRegisterLink(ISensorController& p_owner, DVMutex& p_mutex);

    // Port, handle and the 100-byte receive buffer of the owner, given at
    // each call since the owner opens its port after construction.
    int sendData(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer, const std::string& p_strCommand);
    int recvData(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer, const std::string& p_strCommand,
                 int p_nDigits, int& p_nValue);
    // A raw frame with the same echo check (no completion-notice exception;
    // its write failure names "@sendData").
    int sendFrame(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer, const char* p_pFrame, int p_nLength);

    static std::string assembleString(const std::string& p_strPrefix, unsigned int p_nValue, int p_nDigits);
    static int ascToHex(const std::string& p_strText);

private:
    ISensorController& m_owner;
    DVMutex& m_mutex;
};

#endif
