#include "sensor/modules/ViscaExchange.h"

#include <chrono>
#include <cstring>

#include "sensor/core/ISensorController.h"

const int ViscaExchange::kTries;
const int ViscaExchange::kReplyWait;
const int ViscaExchange::kAckLength;
const int ViscaExchange::kReceiveBufferSize;

namespace {

const char kAck[] = {static_cast<char>(0x90), 0x41, static_cast<char>(0xFF)};
const char kAck2[] = {static_cast<char>(0x90), 0x42, static_cast<char>(0xFF)};
const char kCompletion[] = {static_cast<char>(0x90), 0x51, static_cast<char>(0xFF)};

const int kStaleBlock = 20;
const int kMaxStaleBlocks = 64;
// One read of the drops: late replies fit many times over.
const int kDropBlock = 1024;
// The drain's read wait (the core's clearUartBuffer).
const int kDrainWait = 1;

}  // namespace

ViscaExchange::ViscaExchange(ISensorController& p_owner, Style p_eStyle) : m_owner(p_owner), m_eStyle(p_eStyle) {}

bool ViscaExchange::isAccepted(const char* p_pReceived, int p_nReceived)
{
    if (m_eStyle == StrictAckTraced) {
        return p_nReceived == kAckLength && (std::memcmp(p_pReceived, kAck, kAckLength) == 0 ||
                                             std::memcmp(p_pReceived, kAck2, kAckLength) == 0);
    }
    return m_owner.checkUARTRecv(kAck, kAckLength, p_pReceived, p_nReceived) != 0 ||
           m_owner.checkUARTRecv(kCompletion, kAckLength, p_pReceived, p_nReceived) != 0;
}

void ViscaExchange::discardStale(IUARTController& p_uart, int p_nHandle)
{
    // Only what is already in: no wait, so an idle line costs nothing.
    char block[kStaleBlock];
    for (int round = 0; round < kMaxStaleBlocks; ++round) {
        if (p_uart.readPort(p_nHandle, block, kStaleBlock, 0) != kStaleBlock) {
            return;
        }
    }
}

void ViscaExchange::afterFailedTry()
{
    m_owner.clearUartBuffer();
}

void ViscaExchange::dropFor(IUARTController& p_uart, int p_nHandle, int p_nWait)
{
    char block[kDropBlock];
    p_uart.readPort(p_nHandle, block, kDropBlock, p_nWait);
}

void ViscaExchange::endExchange(IUARTController& p_uart, int p_nHandle, int p_nResult, int p_nAttempt, int p_nWait,
                                std::chrono::steady_clock::duration p_triesSpan)
{
    if (p_nResult == 0) {
        dropFor(p_uart, p_nHandle, p_nWait);
        return;
    }
    if (p_nAttempt <= 1) {
        return;
    }
    // The module answers every frame equally late. If the reply just taken
    // was the first try's, each later try's own follows it as far behind as
    // that try's write followed the first, the last one p_triesSpan behind:
    // all of them, and whatever comes in one reply wait more, are dropped.
    // A full block does not end the drop: a burst may still be followed by
    // a late reply.
    const auto lastReplyDue = std::chrono::steady_clock::now() + p_triesSpan;
    while (std::chrono::steady_clock::now() < lastReplyDue) {
        dropFor(p_uart, p_nHandle, kDrainWait);
    }
    dropFor(p_uart, p_nHandle, p_nWait);
}

void ViscaExchange::takeCompletion(IUARTController& p_uart, int p_nHandle)
{
    char completion[kAckLength] = {0, 0, 0};
    const int got = p_uart.readPort(p_nHandle, completion, kAckLength, kReplyWait);
    if (got > 0 && !(got == kAckLength && std::memcmp(completion, kCompletion, kAckLength) == 0)) {
        m_owner.clearUartBuffer();
    }
}

int ViscaExchange::command(IUARTController& p_uart, int p_nHandle, DVMutex& p_mutex, char* p_pRecvBuf,
                           const char* p_pFrame, int p_nLength)
{
    if (p_pFrame == nullptr || p_nLength < 1 || p_pRecvBuf == nullptr) {
        return 0;
    }
    DVMutexGuard guard(p_mutex, __FILE_NAME__, __LINE__);
    discardStale(p_uart, p_nHandle);
    const auto firstWrite = std::chrono::steady_clock::now();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        if (m_eStyle == StrictAckTraced) {
            m_owner.ErrorPrintf("===~~~~~~~~~~~~~~~~~~send(%d times) setParameterValue send:", attempt);
            m_owner.recodeArray(p_pFrame, p_nLength);
        }
        const int written = p_uart.writePort(p_nHandle, p_pFrame, p_nLength);
        const auto triesSpan = std::chrono::steady_clock::now() - firstWrite;
        if (written != p_nLength) {
            m_owner.ErrorPrintf("===send(%d times) @setParameterValue failed,send(%d):", attempt, written);
            m_owner.recodeArray(p_pFrame, p_nLength);
            afterFailedTry();
            continue;
        }
        std::memset(p_pRecvBuf, 0, kAckLength);
        const int received = p_uart.readPort(p_nHandle, p_pRecvBuf, kAckLength, kReplyWait);
        const bool tooShort = m_eStyle == StrictAckTraced ? received != kAckLength : received <= 2;
        if (tooShort) {
            m_owner.ErrorPrintf("===recv(%d times) @setParameterValue failed,send:", attempt);
            m_owner.recodeArray(p_pFrame, p_nLength);
            m_owner.ErrorPrintf("===recv(%d):", received);
            m_owner.recodeArray(p_pRecvBuf, received > 0 ? received : 0);
            afterFailedTry();
            continue;
        }
        if (isAccepted(p_pRecvBuf, received)) {
            if (std::memcmp(p_pRecvBuf, kCompletion, kAckLength) != 0) {
                takeCompletion(p_uart, p_nHandle);
            }
            endExchange(p_uart, p_nHandle, 1, attempt, kReplyWait, triesSpan);
            return 1;
        }
        m_owner.ErrorPrintf("===send:");
        m_owner.recodeArray(p_pFrame, p_nLength);
        m_owner.ErrorPrintf("===setParameterValue(%d times) recv error,recv:0x%x,0x%x,0x%x", attempt,
                            static_cast<unsigned char>(p_pRecvBuf[0]), static_cast<unsigned char>(p_pRecvBuf[1]),
                            static_cast<unsigned char>(p_pRecvBuf[2]));
        afterFailedTry();
    }
    endExchange(p_uart, p_nHandle, 0, kTries, kReplyWait, std::chrono::steady_clock::duration::zero());
    return 0;
}

int ViscaExchange::inquiry(IUARTController& p_uart, int p_nHandle, DVMutex& p_mutex, char* p_pRecvBuf,
                           const char* p_pFrame, int p_nLength, char* p_pReply, int p_nReplyLength)
{
    if (p_pFrame == nullptr || p_nLength < 1 || p_pRecvBuf == nullptr || p_pReply == nullptr ||
        p_nReplyLength < 1 || p_nReplyLength > kReceiveBufferSize) {
        m_owner.ErrorPrintf("===getParameterValue refused,reply length(%d)", p_nReplyLength);
        return 0;
    }
    DVMutexGuard guard(p_mutex, __FILE_NAME__, __LINE__);
    discardStale(p_uart, p_nHandle);
    const auto firstWrite = std::chrono::steady_clock::now();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const int written = p_uart.writePort(p_nHandle, p_pFrame, p_nLength);
        const auto triesSpan = std::chrono::steady_clock::now() - firstWrite;
        if (written != p_nLength) {
            m_owner.ErrorPrintf("===send(%d times) @getParameterValue failed,send(%d):", attempt, written);
            m_owner.recodeArray(p_pFrame, p_nLength);
            afterFailedTry();
            continue;
        }
        const int received = p_uart.readPort(p_nHandle, p_pRecvBuf, p_nReplyLength, kReplyWait);
        if (received == p_nReplyLength) {
            std::memcpy(p_pReply, p_pRecvBuf, static_cast<std::size_t>(p_nReplyLength));
            endExchange(p_uart, p_nHandle, 1, attempt, kReplyWait, triesSpan);
            return 1;
        }
        m_owner.ErrorPrintf("===recv(%d times) @getParameterValue failed,send:", attempt);
        m_owner.recodeArray(p_pFrame, p_nLength);
        m_owner.ErrorPrintf("===recv(%d):", received);
        m_owner.recodeArray(p_pRecvBuf, received > 0 ? received : 0);
        afterFailedTry();
    }
    endExchange(p_uart, p_nHandle, 0, kTries, kReplyWait, std::chrono::steady_clock::duration::zero());
    return 0;
}

std::string ViscaExchange::commandFrame(std::initializer_list<int> p_body)
{
    return commandFrame(p_body.begin(), static_cast<int>(p_body.size()));
}

std::string ViscaExchange::commandFrame(const int* p_pBody, int p_nLength)
{
    return cameraFrame(0x01, p_pBody, p_nLength);
}

std::string ViscaExchange::nibbleFrame(int p_nCategory, int p_nValue)
{
    return commandFrame({p_nCategory, 0x00, 0x00, (p_nValue >> 4) & 0x0F, p_nValue & 0x0F});
}

std::string ViscaExchange::inquiryFrame(std::initializer_list<int> p_body)
{
    return cameraFrame(0x09, p_body.begin(), static_cast<int>(p_body.size()));
}

std::string ViscaExchange::cameraFrame(int p_nKind, const int* p_pBody, int p_nLength)
{
    std::string frame(1, static_cast<char>(0x81));
    frame += static_cast<char>(p_nKind);
    frame += static_cast<char>(0x04);
    for (int i = 0; i < p_nLength; ++i) {
        frame += static_cast<char>(p_pBody[i] & 0xFF);
    }
    frame += static_cast<char>(0xFF);
    return frame;
}

bool ViscaExchange::isInquiryReply(const char* p_pReply, int p_nLength)
{
    return p_pReply != nullptr && p_nLength >= 3 && static_cast<unsigned char>(p_pReply[0]) == 0x90 &&
           static_cast<unsigned char>(p_pReply[1]) == 0x50 &&
           static_cast<unsigned char>(p_pReply[p_nLength - 1]) == 0xFF;
}
