#include "sensor/modules/SummedFrameController.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/modules/SummedFrameTool.h"
#include "sensor/modules/ViscaExchange.h"
#include "technic/GlobalEnv.h"

const ModuleSerialPort::Texts SummedFrameController::kMainPort = {
    ModuleSerialPort::kErrorLog,
    "parse detail failed",
    "get RS232DeviceName from detail failed",
    "parse senseParameter failed",
    "get RS232Parameter from senseParameter failed",
    "parse RS232 param failed,nRet=%d",
    "RS232(%s) param is (%d,%d,%d,%d)\n",
    "open UART(%s) failed",
    nullptr,
    false};

SummedFrameController::SummedFrameController(int p_nModuleId, const SummedFrameProfile& p_profile)
    : ISensorController(p_nModuleId),
      m_profile(p_profile)
{
}

SummedFrameController::~SummedFrameController() noexcept(false)
{
}

// ---------------------------------------------------------------- texts

bool SummedFrameController::consoleOn() const
{
    return m_profile.consoleAlways || GlobalEnv::getInstance()->getPrintFlag();
}

void SummedFrameController::fail(const char* p_szFormat, ...)
{
    va_list arguments;
    va_start(arguments, p_szFormat);
    if (m_profile.failures == SummedFrameProfile::kErrorLog) {
        char text[100];
        std::vsnprintf(text, sizeof(text), p_szFormat, arguments);
        ErrorPrintf("%s", text);
    } else if (consoleOn()) {
        std::vprintf(p_szFormat, arguments);
        std::printf("\n");
    }
    va_end(arguments);
}

void SummedFrameController::console(const char* p_szFormat, ...)
{
    if (!consoleOn()) {
        return;
    }
    va_list arguments;
    va_start(arguments, p_szFormat);
    std::vprintf(p_szFormat, arguments);
    va_end(arguments);
}

int SummedFrameController::checked(int p_nResult, const char* p_szFailure)
{
    if (p_nResult == 0) {
        fail("%s", p_szFailure);
        return 0;
    }
    return 1;
}

void SummedFrameController::dumpFrame(const char* p_pBytes, int p_nCount)
{
    if (!consoleOn()) {
        return;
    }
    for (int i = 0; i < p_nCount; ++i) {
        std::printf(m_profile.byteFormat, static_cast<unsigned char>(p_pBytes[i]));
    }
    std::printf("\n");
}

void SummedFrameController::dumpFailedExchange(const char* p_szName, int p_nResult, const char* p_pCommand,
                                               int p_nLength, const char* p_pReply, int p_nReplyLength)
{
    console("%s error,nRet = %d\n\tsend command is:", p_szName, p_nResult);
    dumpFrame(p_pCommand, p_nLength);
    console("\trecv command is:");
    dumpFrame(p_pReply, p_nReplyLength);
}

void SummedFrameController::drainLine(int p_nHandle)
{
    // Bounded like every drain: a line that keeps sending ends it too.
    SummedFrameTool::drainLine(m_pUARTController, p_nHandle, kMaxDrainBlocks * 20, m_profile.readWait);
}

void SummedFrameController::dropPending(int p_nHandle)
{
    SummedFrameTool::drainLine(m_pUARTController, p_nHandle, kMaxDrainBlocks * 20, 0);
}

void SummedFrameController::dropLate(int p_nHandle)
{
    ViscaExchange::endExchange(*m_pUARTController, p_nHandle, 0, 1, m_profile.readWait,
                               std::chrono::steady_clock::duration::zero());
}

int SummedFrameController::writeAndReadCode(int p_nHandle, const char* p_pCommand, int p_nLength,
                                            unsigned char& p_nCode)
{
    const int written = m_pUARTController->writePort(p_nHandle, p_pCommand, p_nLength);
    if (written != p_nLength) {
        fail("sendData failed,actualSendLength=%d,expectedSendLength=%d", written, p_nLength);
        if (written <= 0) {
            return -1;
        }
    }
    const int received = m_pUARTController->readPort(p_nHandle, reinterpret_cast<char*>(&p_nCode), 1,
                                                     m_profile.readWait);
    if (received != 1) {
        fail("recv ResultCode failed,nRecvLength=%d,nResult = %d", received, p_nCode);
        return -2;
    }
    return 0;
}

// ---------------------------------------------------------------- id switches

bool SummedFrameController::coreAnswersGet(int p_nId, int& p_nValue, int& p_nResult)
{
    p_nResult = 0;
    if (m_SensorStatus != InitSuccess) {
        return true;
    }
    p_nValue = 0;
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        p_nResult = 1;
        return true;
    }
    return false;
}

bool SummedFrameController::coreAnswersSet(int p_nId, int p_nValue, int& p_nResult)
{
    p_nResult = 0;
    if (m_SensorStatus != InitSuccess) {
        return true;
    }
    p_nResult = ISensorController::setParameterToSensor(p_nId, p_nValue);
    return p_nResult != -1;
}

int SummedFrameController::rowResult(int p_nResult, const char* p_szFailure)
{
    if (p_nResult != 0) {
        return 1;
    }
    if (p_szFailure != nullptr) {
        ErrorPrintf("%s", p_szFailure);
    }
    return 0;
}

// ---------------------------------------------------------------- module description

void SummedFrameController::showDescription(const char* p_szName, const ModuleConfigure& p_objModule)
{
    console("%s::init,ModuleConfigure is(%s,%s)\n", p_szName, p_objModule.getDetail().c_str(),
            p_objModule.getParameters().c_str());
}

ModuleSerialPort::Sink SummedFrameController::failureSink() const
{
    if (m_profile.failures == SummedFrameProfile::kErrorLog) {
        return ModuleSerialPort::kErrorLog;
    }
    return consoleOn() ? ModuleSerialPort::kConsole : ModuleSerialPort::kNone;
}

ModuleSerialPort SummedFrameController::serialPort(const ModuleSerialPort::Texts& p_texts)
{
    ModuleSerialPort::Texts texts = p_texts;
    texts.sink = failureSink();
    if (!consoleOn()) {
        texts.settingsLine = nullptr;
    }
    return ModuleSerialPort(*this, texts);
}

int SummedFrameController::requireKey(const ModuleParameterParser& p_parser, const char* p_szKey,
                                      std::string& p_strValue, const char* p_szFailure)
{
    if (p_parser.getValue(p_szKey, p_strValue) == 0) {
        fail("%s", p_szFailure);
        return 0;
    }
    return 1;
}

int SummedFrameController::requireNumber(const ModuleParameterParser& p_parser, const char* p_szKey, int& p_nValue,
                                         const char* p_szFailure)
{
    std::string text;
    if (requireKey(p_parser, p_szKey, text, p_szFailure) == 0) {
        return 0;
    }
    p_nValue = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    return 1;
}

int SummedFrameController::optionalKey(const ModuleParameterParser& p_parser, const char* p_szKey,
                                       std::string& p_strValue)
{
    if (p_parser.getValue(p_szKey, p_strValue) == 0) {
        console("get %s from detail failed\n", p_szKey);
        return 0;
    }
    return 1;
}

void SummedFrameController::optionalNumber(const ModuleParameterParser& p_parser, const char* p_szKey, int& p_nValue)
{
    std::string text;
    if (optionalKey(p_parser, p_szKey, text) != 0) {
        p_nValue = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    }
}

bool SummedFrameController::optionalFlag(const ModuleParameterParser& p_parser, const char* p_szKey)
{
    std::string text;
    return optionalKey(p_parser, p_szKey, text) != 0 && std::strtol(text.c_str(), nullptr, 10) != 0;
}
