/*
 * Runs the command and echo exchanges of the ASCII register link over a UART port that the caller
 * hands in. The two senders and the reader check the length, hold the mutex and pass their own log
 * texts and acceptance test to one shared retry loop. That loop writes, reads back as many bytes
 * as it wrote and lets the test decide. The receive buffer belongs to the owner and is reused by
 * each exchange, so it may only be touched under the mutex. Two static helpers turn values into
 * hex digits and back.
 */
#include "sensor/modules/AsciiRegisterLink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sensor/core/ISensorController.h"

namespace {

// Must match the owner's receive buffer, which is cleared over this whole size before each read.
// Commands are kept below it, so at least one zero byte follows the longest reply.
const int kReceiveBufferSize = 100;
// Holds prefix, digits and the closing zero, so an assembled command is cut at 19 characters.
const int kWorkAreaSize = 20;

// The texts of one kind of exchange: a short write, a short reply, a wrong reply.
struct FailureTexts {
    // The three texts are printf formats with fixed arguments: this one takes the try number and
    // the write result, the other two take the try number alone.
    const char* send;
    const char* recv;
    const char* check;
};

const FailureTexts kWriteTexts = {"===send(%d times) @setParameterValue failed,send(%d):",
                                  "===recv(%d times) @sendData failed,send:",
                                  "===check(%d times) @sendData failed,send:"};
// A frame differs from a command only in the text for a short write.
const FailureTexts kFrameTexts = {"===send(%d times) @sendData failed,send(%d):", kWriteTexts.recv,
                                  kWriteTexts.check};
const FailureTexts kReadTexts = {"===send(%d times) @getParameterValue failed,send(%d):",
                                 "===recv(%d times) @getParameterValue failed,send:",
                                 "===check(%d times) @getParameterValue failed,send:"};

// Up to three tries of writing p_nLength bytes and reading as many back;
// p_accept judges the reply. Every failed try is logged with dumps and
// followed by a drain. p_bNoReply: the write alone succeeds.
template <class Accept>
int exchange(ISensorController& p_owner, IUARTController& p_uart, int p_nHandle, char* p_pBuffer, const char* p_pData,
             int p_nLength, const FailureTexts& p_texts, int p_nWait, bool p_bNoReply, Accept p_accept)
{
    for (int attempt = 1; attempt <= AsciiRegisterLink::kTries; ++attempt) {
        int written = p_uart.writePort(p_nHandle, p_pData, p_nLength);
        // After a short write no reply is awaited; the drain clears the port before the whole
        // command is sent again.
        if (written != p_nLength) {
            p_owner.ErrorPrintf(p_texts.send, attempt, written);
            p_owner.recodeArray(p_pData, p_nLength);
            p_owner.clearUartBuffer();
            continue;
        }
        if (p_bNoReply) {
            return 1;
        }
        // Clearing first keeps bytes of an earlier reply from passing as part of this one, and
        // gives the reader a zero-terminated text.
        std::memset(p_pBuffer, 0, kReceiveBufferSize);
        // An empty command has nothing to read back, so the port is not asked for zero bytes.
        int received = p_nLength == 0 ? 0 : p_uart.readPort(p_nHandle, p_pBuffer, p_nLength, p_nWait);
        if (received != p_nLength) {
            p_owner.ErrorPrintf(p_texts.recv, attempt);
            p_owner.recodeArray(p_pData, p_nLength);
            p_owner.ErrorPrintf("===recv(%d):", received);
            p_owner.recodeArray(p_pBuffer, received);
            p_owner.clearUartBuffer();
            continue;
        }
        // The test may also store a result, as recvData does, so it runs only on a reply of full
        // length.
        if (p_accept()) {
            return 1;
        }
        p_owner.ErrorPrintf(p_texts.check, attempt);
        p_owner.recodeArray(p_pData, p_nLength);
        p_owner.ErrorPrintf("===recv(%d):", p_nLength);
        p_owner.recodeArray(p_pBuffer, p_nLength);
        p_owner.clearUartBuffer();
    }
    return 0;
}

}  // namespace

const char* const AsciiRegisterLink::kCompletionNotice = ":rE1ED0000";

AsciiRegisterLink::AsciiRegisterLink(ISensorController& p_owner, DVMutex& p_mutex)
    : m_owner(p_owner),
      m_mutex(p_mutex)
{
}

// Appends the value as zero-padded hex and raises only the digits to upper case, because the case
// of the prefix matters (":W" and ":w" both occur). Prefix ":wFD46" with value 320 and four digits
// gives ":wFD460140". The digit count is a minimum width: a larger value is not shortened to fit.
// A negative count is taken as 0.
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
        // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 16 + 15 = 31. A
        // text without a leading hex digit leaves 0.
        value = (value << 4) | static_cast<unsigned long>(digit);
    }
    return static_cast<int>(value);
}

int AsciiRegisterLink::sendData(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer,
                                const std::string& p_strCommand)
{
    // Held across all tries and their drains, so a command from another thread cannot slip between
    // a write and its echo.
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    const int length = static_cast<int>(p_strCommand.size());
    if (length >= kReceiveBufferSize) {
        m_owner.ErrorPrintf("command too long (%d)", length);
        return 0;
    }
    const char* command = p_strCommand.data();
    // The comparison is by content, so a command text equal to the notice counts as one and
    // succeeds as soon as it is fully written.
    return exchange(m_owner, p_uart, p_nHandle, p_pRecvBuffer, command, length, kWriteTexts, kEchoWait,
                    p_strCommand == kCompletionNotice,
                    [&] { return std::memcmp(p_pRecvBuffer, command, length) == 0; });
}

int AsciiRegisterLink::sendFrame(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer, const char* p_pFrame,
                                 int p_nLength)
{
    // Checked before the mutex is taken, as nothing here touches the port or the buffer.
    if (p_pFrame == nullptr || p_nLength < 0 || p_nLength >= kReceiveBufferSize) {
        m_owner.ErrorPrintf("frame too long (%d)", p_nLength);
        return 0;
    }
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    return exchange(m_owner, p_uart, p_nHandle, p_pRecvBuffer, p_pFrame, p_nLength, kFrameTexts, kEchoWait, false,
                    [&] { return std::memcmp(p_pRecvBuffer, p_pFrame, p_nLength) == 0; });
}

int AsciiRegisterLink::recvData(IUARTController& p_uart, int p_nHandle, char* p_pRecvBuffer,
                                const std::string& p_strCommand, int p_nDigits, int& p_nValue)
{
    DVMutexGuard guard(m_mutex, __FILE_NAME__, __LINE__);
    const int length = static_cast<int>(p_strCommand.size());
    // The digits are counted from the end of the command, so there can be no more of them than it
    // has characters; otherwise the prefix length would be negative.
    if (length >= kReceiveBufferSize || p_nDigits < 0 || p_nDigits > length) {
        m_owner.ErrorPrintf("bad read command (%d,%d)", length, p_nDigits);
        return 0;
    }
    // The reply, up to its first zero byte, must repeat the command but for
    // the value digits.
    const int prefix = length - p_nDigits;
    return exchange(m_owner, p_uart, p_nHandle, p_pRecvBuffer, p_strCommand.data(), length, kReadTexts, kReadWait,
                    false, [&] {
                        std::string reply(p_pRecvBuffer);
                        if (static_cast<int>(reply.size()) < prefix ||
                            reply.compare(0, prefix, p_strCommand, 0, prefix) != 0) {
                            return false;
                        }
                        // For ":RFFE700" with two digits the prefix is ":RFFE7", and the reply
                        // ":RFFE701" gives 1. The caller's value is written only here, so after
                        // three failed tries it is unchanged.
                        p_nValue = ascToHex(reply.substr(prefix, p_nDigits));
                        return true;
                    });
}
