#include "sensor/modules/SonyViscaLink.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "sensor/core/ISensorController.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ModuleDetail.h"
#include "sensor/modules/ModuleSerialPort.h"
#include "sensor/modules/ViscaExchange.h"

const int SonyViscaLink::kTries;
const int SonyViscaLink::kReplyWait;
const int SonyViscaLink::kReceiveBufferSize;

namespace {

const char kAck[] = {static_cast<char>(0x90), 0x41, static_cast<char>(0xFF)};
const char kCompletion[] = {static_cast<char>(0x90), 0x51, static_cast<char>(0xFF)};
const int kReplyLength = 3;

}  // namespace

SonyViscaLink::SonyViscaLink(ISensorController& p_controller, IUARTController& p_uart, int p_nHandle,
                             DVMutex& p_mutex, char* p_pRecvBuf, const char* p_szLockFile)
    : m_controller(p_controller),
      m_uart(p_uart),
      m_nHandle(p_nHandle),
      m_mutex(p_mutex),
      m_pRecvBuf(p_pRecvBuf),
      m_szLockFile(p_szLockFile)
{
}

void SonyViscaLink::drain()
{
    m_controller.clearUartBuffer();
}

void SonyViscaLink::discardWaiting()
{
    char block[20];
    for (int i = 0; i < 64; ++i) {
        if (m_uart.readPort(m_nHandle, block, static_cast<int>(sizeof(block)), 0) != static_cast<int>(sizeof(block))) {
            return;
        }
    }
}

bool SonyViscaLink::writeTry(const char* p_pFrame, int p_nLength, int p_nAttempt, const char* p_szOperation)
{
    const int written = m_uart.writePort(m_nHandle, p_pFrame, p_nLength);
    if (written == p_nLength) {
        return true;
    }
    m_controller.ErrorPrintf("===send(%d times) @%s failed,send(%d):", p_nAttempt, p_szOperation, written);
    m_controller.recodeArray(p_pFrame, p_nLength);
    drain();
    return false;
}

void SonyViscaLink::failedRead(const char* p_pFrame, int p_nLength, int p_nAttempt, const char* p_szOperation,
                               int p_nReceived)
{
    m_controller.ErrorPrintf("===recv(%d times) @%s failed,send:", p_nAttempt, p_szOperation);
    m_controller.recodeArray(p_pFrame, p_nLength);
    m_controller.ErrorPrintf("===recv(%d):", p_nReceived);
    m_controller.recodeArray(m_pRecvBuf, p_nReceived);
    drain();
}

bool SonyViscaLink::isAckOrCompletion(const char* p_pBytes)
{
    return std::memcmp(p_pBytes, kAck, kReplyLength) == 0 || std::memcmp(p_pBytes, kCompletion, kReplyLength) == 0;
}

int SonyViscaLink::command(const char* p_pFrame, int p_nLength)
{
    if (p_pFrame == nullptr || p_nLength < 1) {
        return 0;
    }
    DVMutexGuard guard(m_mutex, m_szLockFile, __LINE__);
    discardWaiting();
    const auto firstWrite = std::chrono::steady_clock::now();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        if (!writeTry(p_pFrame, p_nLength, attempt, "setParameterValue")) {
            continue;
        }
        const auto triesSpan = std::chrono::steady_clock::now() - firstWrite;
        std::memset(m_pRecvBuf, 0, kReplyLength);
        const int received = m_uart.readPort(m_nHandle, m_pRecvBuf, kReplyLength, kReplyWait);
        if (received <= 2) {
            failedRead(p_pFrame, p_nLength, attempt, "setParameterValue", received);
            continue;
        }
        if (m_controller.checkUARTRecv(kAck, kReplyLength, m_pRecvBuf, received) != 0) {
            // The completion follows the acknowledge: take it off the line
            // now, or drain whatever came in its place.
            char completion[kReplyLength] = {0, 0, 0};
            const int next = m_uart.readPort(m_nHandle, completion, kReplyLength, kReplyWait);
            if (next > 0 && !(next == kReplyLength && std::memcmp(completion, kCompletion, kReplyLength) == 0)) {
                drain();
            }
            ViscaExchange::endExchange(m_uart, m_nHandle, 1, attempt, kReplyWait, triesSpan);
            return 1;
        }
        if (m_controller.checkUARTRecv(kCompletion, kReplyLength, m_pRecvBuf, received) != 0) {
            ViscaExchange::endExchange(m_uart, m_nHandle, 1, attempt, kReplyWait, triesSpan);
            return 1;
        }
        m_controller.ErrorPrintf("===send:");
        m_controller.recodeArray(p_pFrame, p_nLength);
        m_controller.ErrorPrintf("===setParameterValue(%d times) recv error,recv:0x%x,0x%x,0x%x", attempt,
                                 static_cast<unsigned char>(m_pRecvBuf[0]), static_cast<unsigned char>(m_pRecvBuf[1]),
                                 static_cast<unsigned char>(m_pRecvBuf[2]));
        drain();
    }
    ViscaExchange::endExchange(m_uart, m_nHandle, 0, kTries, kReplyWait,
                                std::chrono::steady_clock::duration::zero());
    return 0;
}

int SonyViscaLink::inquiry(const char* p_pFrame, int p_nLength, char* p_pReply, int p_nReplyLength)
{
    if (p_pFrame == nullptr || p_nLength < 1 || p_pReply == nullptr || p_nReplyLength < 1 ||
        p_nReplyLength > kReceiveBufferSize) {
        m_controller.ErrorPrintf("===getParameterValue refused,reply length(%d)", p_nReplyLength);
        return 0;
    }
    DVMutexGuard guard(m_mutex, m_szLockFile, __LINE__);
    discardWaiting();
    const auto firstWrite = std::chrono::steady_clock::now();
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        if (!writeTry(p_pFrame, p_nLength, attempt, "getParameterValue")) {
            continue;
        }
        const auto triesSpan = std::chrono::steady_clock::now() - firstWrite;
        int received = m_uart.readPort(m_nHandle, m_pRecvBuf, p_nReplyLength, kReplyWait);
        // An acknowledge or completion left over from an earlier command is
        // no part of the reply: skip it and read on.
        for (int skipped = 0; skipped < 2 && received == p_nReplyLength && p_nReplyLength > kReplyLength &&
                              isAckOrCompletion(m_pRecvBuf);
             ++skipped) {
            std::memmove(m_pRecvBuf, m_pRecvBuf + kReplyLength,
                         static_cast<std::size_t>(p_nReplyLength - kReplyLength));
            const int more = m_uart.readPort(m_nHandle, m_pRecvBuf + p_nReplyLength - kReplyLength, kReplyLength,
                                             kReplyWait);
            received = p_nReplyLength - kReplyLength + (more > 0 ? more : 0);
        }
        if (received == p_nReplyLength) {
            std::memcpy(p_pReply, m_pRecvBuf, static_cast<std::size_t>(p_nReplyLength));
            ViscaExchange::endExchange(m_uart, m_nHandle, 1, attempt, kReplyWait, triesSpan);
            return 1;
        }
        failedRead(p_pFrame, p_nLength, attempt, "getParameterValue", received);
    }
    ViscaExchange::endExchange(m_uart, m_nHandle, 0, kTries, kReplyWait,
                                std::chrono::steady_clock::duration::zero());
    return 0;
}

int SonyViscaLink::restartCamera(const char* p_szTimeoutText)
{
    static const char kRestart[] = {static_cast<char>(0x81), 0x01, 0x04, 0x19, 0x03, static_cast<char>(0xFF)};
    const int length = static_cast<int>(sizeof(kRestart));
    if (m_uart.writePort(m_nHandle, kRestart, length) != length) {
        SensorWait::wait(DrovelTime(1, 0));
        return 0;
    }
    char answer[6] = {0, 0, 0, 0, 0, 0};
    int received = m_uart.readPort(m_nHandle, answer, 6, 5);
    if (received <= 0) {
        received = m_uart.readPort(m_nHandle, answer, 6, 5);
    }
    if (received <= 0) {
        m_controller.ErrorPrintf("%s", p_szTimeoutText);
        return 0;
    }
    const bool accepted = static_cast<unsigned char>(answer[0]) == 0x90 &&
                          (answer[1] == 0x41 || answer[1] == 0x42) &&
                          static_cast<unsigned char>(answer[2]) == 0xFF;
    if (!accepted) {
        m_controller.ErrorPrintf("restart sensor recv failed");
        m_controller.ErrorPrintf("recv:0x%x,0x%x,0x%x", static_cast<unsigned char>(answer[0]),
                                 static_cast<unsigned char>(answer[1]), static_cast<unsigned char>(answer[2]));
        return 0;
    }
    std::printf("Restarting sensor.....Wait 20s\n");
    SensorWait::wait(DrovelTime(20, 0));
    drain();
    return 1;
}

int SonyViscaLink::openModulePort(ISensorController& p_controller, IUARTController& p_uart,
                                  const ModuleConfigure& p_objModule, const char* p_szModuleName,
                                  const char* p_szParameterMissingText, int& p_nHandle, int& p_nIsInfrared)
{
    const std::string& detail = p_objModule.getDetail();
    const std::string& parameters = p_objModule.getParameters();
    std::printf("__%sSenseController::init,ModuleConfigure is(%s,%s)\n", p_szModuleName, detail.c_str(),
                parameters.c_str());
    ModuleSerialPort::Texts texts = ModuleSerialPort::kRS485Texts;
    texts.settingsMissing = p_szParameterMissingText;
    texts.countNotBelowZero = true;
    const ModuleSerialPort port(p_controller, texts);
    ModuleDetail module(p_controller);
    std::string device;
    std::string settings;
    if (module.parse(detail) == 0 || port.readDevice(module.parser(), "RS485", device) == 0 ||
        module.readNumber("isInfrared", p_nIsInfrared) == 0 || port.readSettings(parameters, "RS485", settings) == 0 ||
        port.open(&p_uart, device, settings, p_nHandle) == 0) {
        return 0;
    }
    p_controller.clearUartBuffer();
    return 1;
}

// The frames are the VISCA ones of every block: built and checked by the
// exchange's own builders.
std::string SonyViscaLink::commandFrame(std::initializer_list<int> p_body)
{
    return ViscaExchange::commandFrame(p_body);
}

std::string SonyViscaLink::commandFrame(const int* p_pBody, int p_nLength)
{
    return ViscaExchange::commandFrame(p_pBody, p_nLength);
}

std::string SonyViscaLink::inquiryFrame(int p_nCategory)
{
    return ViscaExchange::inquiryFrame({p_nCategory});
}

bool SonyViscaLink::isInquiryReply(const char* p_pReply, int p_nLength)
{
    return ViscaExchange::isInquiryReply(p_pReply, p_nLength);
}
