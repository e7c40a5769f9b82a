#include "sensor/modules/AsciiRegisterLink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sensor/core/ISensorController.h"

namespace {

const int kReceiveBufferSize = 100;
const int kWorkAreaSize = 20;

}  // namespace

const char* const AsciiRegisterLink::kCompletionNotice = ":rE1ED0000";

AsciiRegisterLink::AsciiRegisterLink(ISensorController& p_owner, DVMutex& p_mutex)
    : m_owner(p_owner),
      m_mutex(p_mutex)
{
}

std::string AsciiRegisterLink::assembleString(const std::string& p_strPrefix, unsigned int p_nValue, int p_nDigits)
{
    char work[kWorkAreaSize];
    std::memset(work, 0, sizeof(work));
    int digits = p_nDigits < 0 ? 0 : p_nDigits;
    std::snprintf(work, sizeof(work), "%s%0*x", p_strPrefix.c_str(), digits, p_nValue);
    int length = static_cast<int>(std::strlen(work));
    for (int i = length - digits; i < length; ++i) {
        if (i >= 0 && work[i] >= 'a' && work[i] <= 'z') {
            work[i] = static_cast<char>(work[i] - 'a' + 'A');
        }
    }
    return std::string(work);
}

int AsciiRegisterLink::ascToHex(const std::string& p_strText)
{
    // Reading stops at the first character that is no hex digit: no blank
    // is skipped and no sign or "0x" is taken, so " 1", "-1" and "+F" give 0.
    unsigned long value = 0;
    for (char c : p_strText) {
        int digit = 0;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            break;
        }
        value = (value << 4) | static_cast<unsigned long>(digit);
    }
    return static_cast<int>(value);
}

int AsciiRegisterLink::sendData(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer,
                                const std::string& p_strCommand)
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    const int length = static_cast<int>(p_strCommand.size());
    if (length >= kReceiveBufferSize) {
        m_owner.ErrorPrintf("command too long (%d)", length);
        return 0;
    }
    const char* command = p_strCommand.data();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        int written = p_uart.writePort(p_nHandle, command, length);
        if (written != length) {
            m_owner.ErrorPrintf("===send(%d times) @setParameterValue failed,send(%d):", attempt, written);
            m_owner.recodeArray(command, length);
            m_owner.clearUartBuffer();
            continue;
        }
        if (p_strCommand == kCompletionNotice) {
            return 1;
        }
        std::memset(p_pRecvBuffer, 0, kReceiveBufferSize);
        int received = p_uart.readPort(p_nHandle, p_pRecvBuffer, length, kEchoWait);
        if (received != length) {
            m_owner.ErrorPrintf("===recv(%d times) @sendData failed,send:", attempt);
            m_owner.recodeArray(command, length);
            m_owner.ErrorPrintf("===recv(%d):", received);
            m_owner.recodeArray(p_pRecvBuffer, received);
            m_owner.clearUartBuffer();
            continue;
        }
        if (std::memcmp(p_pRecvBuffer, command, length) == 0) {
            return 1;
        }
        m_owner.ErrorPrintf("===check(%d times) @sendData failed,send:", attempt);
        m_owner.recodeArray(command, length);
        m_owner.ErrorPrintf("===recv(%d):", length);
        m_owner.recodeArray(p_pRecvBuffer, length);
        m_owner.clearUartBuffer();
    }
    return 0;
}

int AsciiRegisterLink::recvData(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer,
                                const std::string& p_strCommand, int p_nDigits, int& p_nValue)
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    const int length = static_cast<int>(p_strCommand.size());
    if (length >= kReceiveBufferSize || p_nDigits < 0 || p_nDigits > length) {
        m_owner.ErrorPrintf("bad read command (%d,%d)", length, p_nDigits);
        return 0;
    }
    const char* command = p_strCommand.data();
    const int prefix = length - p_nDigits;
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        int written = p_uart.writePort(p_nHandle, command, length);
        if (written != length) {
            m_owner.ErrorPrintf("===send(%d times) @getParameterValue failed,send(%d):", attempt, written);
            m_owner.recodeArray(command, length);
            m_owner.clearUartBuffer();
            continue;
        }
        std::memset(p_pRecvBuffer, 0, kReceiveBufferSize);
        int received = p_uart.readPort(p_nHandle, p_pRecvBuffer, length, kReadWait);
        if (received != length) {
            m_owner.ErrorPrintf("===recv(%d times) @getParameterValue failed,send:", attempt);
            m_owner.recodeArray(command, length);
            m_owner.ErrorPrintf("===recv(%d):", received);
            m_owner.recodeArray(p_pRecvBuffer, received);
            m_owner.clearUartBuffer();
            continue;
        }
        std::string reply(p_pRecvBuffer);
        if (static_cast<int>(reply.size()) >= prefix && reply.compare(0, prefix, p_strCommand, 0, prefix) == 0) {
            p_nValue = ascToHex(reply.substr(prefix, p_nDigits));
            return 1;
        }
        m_owner.ErrorPrintf("===check(%d times) @getParameterValue failed,send:", attempt);
        m_owner.recodeArray(command, length);
        m_owner.ErrorPrintf("===recv(%d):", received);
        m_owner.recodeArray(p_pRecvBuffer, received);
        m_owner.clearUartBuffer();
    }
    return 0;
}
