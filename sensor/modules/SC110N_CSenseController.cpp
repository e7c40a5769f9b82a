#include "sensor/modules/SC110N_CSenseController.h"

#include "sensor/modules/ModuleValueRange.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/ModuleValueCheck.h"
#include "sensor/core/SensorWait.h"
#include "technic/DVNew.h"
#include "technic/GlobalEnv.h"

namespace {

const int kModuleId = 23;
const int kReceiveBufferSize = 100;

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

}  // namespace

SC110N_CSenseController::SC110N_CSenseController()
    : IKMZ368ZoomSensorController(kModuleId),
      m_pGetDNThread(new (__FILE_NAME__, __LINE__) GThread(bind(&SC110N_CSenseController::getDNbody, this), "getDN",
                                                          &GThread::emptyFun, &GThread::emptyFun)),
      m_objLink(*this, m_objUartMutex)
{
    m_bBaseDNSwitch = false;
    m_pIdManager->addParameterId(1, 1, 4);
    m_pIdManager->addParameterId(1, 6, 11);
    m_pIdManager->addParameterId(1, 13, 18);
    m_pIdManager->addParameterId(4, 19, 19);
    m_pIdManager->addParameterId(3, 20, 20);
    m_pIdManager->addParameterId(3, 22, 29);
    setSensorConfigVersion(0);
    setSensorConfigVersion2(3);
}

SC110N_CSenseController::~SC110N_CSenseController() noexcept(false)
{
    stopControllerThreads();
    stopGetDNThread();
}

void SC110N_CSenseController::stopGetDNThread()
{
    m_objWait.requestStop();
    m_pGetDNThread->stop();
    m_objWait.clearStop();
}

// ---------------------------------------------------------------- link

std::string SC110N_CSenseController::assembleString(const std::string& p_strPrefix, unsigned int p_nValue,
                                                    int p_nDigits)
{
    return AsciiRegisterLink::assembleString(p_strPrefix, p_nValue, p_nDigits);
}

int SC110N_CSenseController::ascToHex(const std::string& p_strText)
{
    return AsciiRegisterLink::ascToHex(p_strText);
}

int SC110N_CSenseController::sendData(const std::string& p_strCommand)
{
    return m_objLink.sendData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand);
}

int SC110N_CSenseController::recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue)
{
    return m_objLink.recvData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand, p_nDigits, p_nValue);
}

int SC110N_CSenseController::setParameterValue(const char* p_pFrame, int p_nLength)
{
    if (p_pFrame == nullptr || p_nLength < 0 || p_nLength >= kReceiveBufferSize) {
        ErrorPrintf("frame too long (%d)", p_nLength);
        return 0;
    }
    DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
    for (int attempt = 1; attempt <= AsciiRegisterLink::kTries; ++attempt) {
        int written = m_pUARTController->writePort(m_nUartFd, p_pFrame, p_nLength);
        if (written != p_nLength) {
            ErrorPrintf("===send(%d times) @sendData failed,send(%d):", attempt, written);
            recodeArray(p_pFrame, p_nLength);
            clearUartBuffer();
            continue;
        }
        std::memset(m_pRecvBuf, 0, kReceiveBufferSize);
        int received = p_nLength == 0 ? 0
                                      : m_pUARTController->readPort(m_nUartFd, m_pRecvBuf, p_nLength,
                                                                    AsciiRegisterLink::kEchoWait);
        if (received != p_nLength) {
            ErrorPrintf("===recv(%d times) @sendData failed,send:", attempt);
            recodeArray(p_pFrame, p_nLength);
            ErrorPrintf("===recv(%d):", received);
            recodeArray(m_pRecvBuf, received);
            clearUartBuffer();
            continue;
        }
        if (std::memcmp(m_pRecvBuf, p_pFrame, p_nLength) == 0) {
            return 1;
        }
        ErrorPrintf("===check(%d times) @sendData failed,send:", attempt);
        recodeArray(p_pFrame, p_nLength);
        ErrorPrintf("===recv(%d):", p_nLength);
        recodeArray(m_pRecvBuf, p_nLength);
        clearUartBuffer();
    }
    return 0;
}

int SC110N_CSenseController::sendValue(const char* p_szPrefix, unsigned int p_nValue, int p_nDigits)
{
    return sendData(assembleString(p_szPrefix, p_nValue, p_nDigits));
}

// ---------------------------------------------------------------- parameters

int SC110N_CSenseController::setBrightness(int p_nValue)
{
    if (printing()) {
        std::printf("set brightness %d\n", p_nValue);
    }
    int picMode = 0;
    if (!inRange(p_nValue, 0, 100) || getParameter(15, picMode) == 0) {
        return 0;
    }
    return sendValue(picMode == 0 ? ":WFD9E" : ":WFDAE", p_nValue * 255 / 100);
}

int SC110N_CSenseController::setSharpness(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100)) {
        return 0;
    }
    return sendData(":WFBFF02") != 0 && sendValue(":WFBF9", p_nValue * 63 / 100) != 0 ? 1 : 0;
}

int SC110N_CSenseController::setSaturation(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100)) {
        return 0;
    }
    const std::string first = assembleString(":WFC10", p_nValue * 255 / 100, 2);
    const std::string second = assembleString(":WFC11", p_nValue * 255 / 100, 2);
    return sendData(first) != 0 && sendData(second) != 0 ? 1 : 0;
}

int SC110N_CSenseController::setNightColor(int p_nValue)
{
    if (!inRange(p_nValue, 1, 50)) {
        return 0;
    }
    const std::string commands[3] = {assembleString(":WFC12", p_nValue * 116 / 50, 2),
                                     assembleString(":WFC13", p_nValue * 110 / 50, 2),
                                     assembleString(":WFC14", p_nValue * 92 / 50, 2)};
    for (const std::string& command : commands) {
        if (sendData(command) == 0) {
            return 0;
        }
    }
    return 1;
}

int SC110N_CSenseController::getFixShutterValue(int p_nIndex)
{
    return inRange(p_nIndex, 0, 14) ? p_nIndex + 2 : -1;
}

int SC110N_CSenseController::setCameraMode(int p_nValue)
{
    int cached = 0;
    int result = 0;
    switch (p_nValue) {
    case 0:
    case 1:
        result = sendData(p_nValue == 0 ? ":WFCC800" : ":WFCC801") != 0 && sendData(":WFFE6C0") != 0 ? 1 : 0;
        break;
    case 2:
        if (getParameter(9, cached) == 0) {
            return 0;
        }
        result = sendData(cached == 3 ? ":WFCC820" : ":WFCC810");
        break;
    case 3:
        if (getParameter(9, cached) == 0) {
            return 0;
        }
        result = sendData(cached == 3 ? ":WFCC831" : (cached == 2 ? ":WFCC821" : ":WFCC811"));
        break;
    case 4:
        if (sendData(":WFCC807") == 0 || getParameter(10, cached) == 0 || getFixShutterValue(cached) < 0) {
            return 0;
        }
        result = sendValue(":WFCC9", getFixShutterValue(cached));
        break;
    default:
        return 0;
    }
    if (result != 0 && printing()) {
        std::printf("set cameramode %d \n", p_nValue);
    }
    return result;
}

int SC110N_CSenseController::setDNSensitivity(int p_nValue)
{
    int mode = 0;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode != 2 && mode != 3) {
        return 1;
    }
    static const char* const kCodes[2][3] = {{":WFCC810", ":WFCC810", ":WFCC820"},
                                             {":WFCC811", ":WFCC821", ":WFCC831"}};
    if (!inRange(p_nValue, 1, 3)) {
        return 0;
    }
    return sendData(kCodes[mode - 2][p_nValue - 1]);
}

int SC110N_CSenseController::setMaxGain(int p_nValue)
{
    if (!inRange(p_nValue, 0, kMaxGainLimit)) {
        ErrorPrintf("p_nMaxGain(%d) is out of range", p_nValue);
        return 0;
    }
    int mode = 0;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode == 2 || mode == 3) {
        return 1;
    }
    int picMode = 0;
    if (getParameter(15, picMode) == 0) {
        return 0;
    }
    if (sendValue(":wFD46", p_nValue * 32, 4) == 0) {
        return 0;
    }
    return sendValue(picMode == 0 ? ":WFA20" : ":WFF6D", p_nValue * 4);
}

int SC110N_CSenseController::setWDR(int p_nValue)
{
    int backLight = 0;
    if (getParameter(11, backLight) == 0) {
        return 0;
    }
    if (backLight == 1) {
        return 1;
    }
    int mode = 0;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode == 4) {
        return 1;
    }
    return sendData(p_nValue != 0 ? ":WFF4C01" : ":WFF4C00");
}

int SC110N_CSenseController::setFixShutter(int p_nValue)
{
    int mode = 0;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode != 4) {
        return 1;
    }
    if (getFixShutterValue(p_nValue) < 0) {
        return 0;
    }
    return sendValue(":WFCC9", getFixShutterValue(p_nValue));
}

int SC110N_CSenseController::setBackLight(int p_nValue)
{
    int wdr = 0;
    if (getParameter(8, wdr) == 0) {
        return 0;
    }
    if (wdr == 1) {
        return 1;
    }
    return sendData(p_nValue != 0 ? ":WFECE02" : ":WFECE00");
}

int SC110N_CSenseController::setMirror(int p_nValue)
{
    static const char* const kCommands[4][2] = {{":WFF3000", ":WFF3100"},
                                                {":WFF3101", ":WFF3001"},
                                                {":WFF3102", ":WFF3001"},
                                                {":WFF3100", ":WFF3001"}};
    if (!inRange(p_nValue, 0, 3)) {
        return 0;
    }
    return sendData(kCommands[p_nValue][0]) != 0 && sendData(kCommands[p_nValue][1]) != 0 ? 1 : 0;
}

int SC110N_CSenseController::setFocusDistance(int p_nValue)
{
    static const char* const kCommands[] = {":WE1F700", ":WE1F7F9", ":WE1F7F8", ":WE1F7F7", ":WE1F7F4", ":WE1F7F2"};
    return inRange(p_nValue, 0, 5) ? sendData(kCommands[p_nValue]) : 0;
}

int SC110N_CSenseController::setFocusMode(int p_nMode)
{
    if (p_nMode == 0) {
        return sendData(":WF8E000") != 0 && sendData(":WFF0E08") != 0 ? 1 : 0;
    }
    if (sendData(":WFF0E00") == 0 || sendData(":WF8E000") == 0) {
        return 0;
    }
    static const char* const kLast[] = {":WF8E005", ":WF8E003", ":WF8E001"};
    if (p_nMode == 1) {
        return 1;
    }
    if (p_nMode >= 2 && p_nMode <= 4) {
        return sendData(kLast[p_nMode - 2]);
    }
    return 0;
}

int SC110N_CSenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int SC110N_CSenseController::setPicMode(int p_nValue)
{
    if (sendData(p_nValue == 0 ? ":WFF6001" : ":WFF6002") == 0) {
        return 0;
    }
    int brightness = 0;
    if (getParameter(1, brightness) == 0 ||
        sendValue(p_nValue == 0 ? ":WFD9E" : ":WFDAE", brightness * 255 / 100) == 0) {
        return 0;
    }
    int gain = 0;
    if (getParameter(7, gain) == 0) {
        return 0;
    }
    return sendValue(p_nValue == 0 ? ":WFA20" : ":WFF6D", gain * 4);
}

int SC110N_CSenseController::setHoriSharpness(int p_nValue)
{
    if (printing()) {
        std::printf("setHoriSharpness %d\n", p_nValue);
    }
    if (!inRange(p_nValue, 0, 100)) {
        return 0;
    }
    return sendData(":WFBFF02") != 0 && sendValue(":WFBF6", p_nValue * 63 / 100) != 0 ? 1 : 0;
}

int SC110N_CSenseController::setNRMode(int p_nValue)
{
    if (!inRange(p_nValue, 0, 4)) {
        if (printing()) {
            std::printf("p_nNRMode(%d) out of range\n", p_nValue);
        }
        return 0;
    }
    if (p_nValue == 0) {
        return sendData(":WFF4A00");
    }
    if (sendData(":WFF4A01") == 0 || sendValue(":WFF4B", p_nValue - 1) == 0) {
        return 0;
    }
    if (p_nValue != 4) {
        return 1;
    }
    int level = 0;
    if (getParameter(18, level) == 0) {
        return 0;
    }
    return setManualNR(level);
}

int SC110N_CSenseController::setManualNR(int p_nValue)
{
    if (!inRange(p_nValue, 0, 15)) {
        if (printing()) {
            std::printf("p_nManualNR(%d) out of range\n", p_nValue);
        }
        return 0;
    }
    return sendValue(":WFF4F", p_nValue);
}

int SC110N_CSenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(12, p_nValue);
}

int SC110N_CSenseController::initFactorySetting()
{
    return 1;
}

int SC110N_CSenseController::readAnswer(int p_nId, int& p_nValue)
{
    static const int kAnswers[20] = {0, 56, 36, 49, 50, -1, -1, 28, 0, 2, 5, 0, 0, 5, -1, 0, 68, 2, 8, -1};
    if (p_nId == 6) {
        p_nValue = m_nIsInfrared != 0 ? 0 : 2;
        return 1;
    }
    if (p_nId == 14) {
        return getFocusMode(p_nValue);
    }
    if (p_nId == 19) {
        return getRegion(p_nValue);
    }
    if (p_nId < 1 || p_nId > 19 || p_nId == 5) {
        return 0;
    }
    p_nValue = kAnswers[p_nId];
    return 1;
}

int SC110N_CSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    if (readAnswer(p_nId, p_nValue) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

int SC110N_CSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    int base = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (base != -1) {
        return base;
    }
    int result = 0;
    switch (p_nId) {
    case 1: result = setBrightness(p_nValue); break;
    case 2: result = setSharpness(p_nValue); break;
    case 3: result = setSaturation(p_nValue); break;
    case 4: result = setNightColor(p_nValue); break;
    case 6: result = setCameraMode(p_nValue); break;
    case 7: result = setMaxGain(p_nValue); break;
    case 8: result = setWDR(p_nValue); break;
    case 9: result = setDNSensitivity(p_nValue); break;
    case 10: result = setFixShutter(p_nValue); break;
    case 11: result = setBackLight(p_nValue); break;
    case 12: result = setMirror(p_nValue); break;
    case 13: result = setFocusDistance(p_nValue); break;
    case 14: result = setFocusMode(p_nValue); break;
    case 15: result = setPicMode(p_nValue); break;
    case 16: result = setHoriSharpness(p_nValue); break;
    case 17: result = setNRMode(p_nValue); break;
    case 18: result = setManualNR(p_nValue); break;
    case 19: result = setRegion(p_nValue); break;
    case 20: result = setMask(); break;
    case 22: result = showMask(); break;
    case 23: result = hideMask(); break;
    case 24: result = clearMask(); break;
    case 25: result = clearAllMask(); break;
    case 26: result = increaseWidth(); break;
    case 27: result = decreaseWidth(); break;
    case 28: result = increaseHight(); break;
    case 29: result = decreaseHight(); break;
    default: return -1;
    }
    if (result == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

// ---------------------------------------------------------------- start-up, poll, video

int SC110N_CSenseController::getDNbody()
{
    int value = 0;
    if (recvData(":RFFE700", 2, value) == 0) {
        ErrorPrintf("recvData @getDNbody failed");
        m_objWait.wait(DrovelTime(3, 0));
    } else if (value == 0 || value == 1) {
        m_nDNState = value;
        m_objWait.wait(DrovelTime(1, 0));
    } else {
        ErrorPrintf("get nGetValue failed ,nGetValue = %d", value);
        m_objWait.wait(DrovelTime(3, 0));
    }
    return 0;
}

int SC110N_CSenseController::getCurrentGain(int& p_nGain)
{
    int value = 0;
    if (recvData(":RFB380000", 4, value) == 0) {
        ErrorPrintf("recvData @getDNbody failed");
        return 0;
    }
    p_nGain = value / 32;
    return 1;
}

int SC110N_CSenseController::NotifySensorInitComplate()
{
    return sendData(AsciiRegisterLink::kCompletionNotice);
}

int SC110N_CSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    const char* command = nullptr;
    int wanted = 0;
    if (p_nVideoSystem == 1) {
        command = ":W170100";
        wanted = 0;
        if (printing()) {
            std::printf("_______set PAL\n");
        }
    } else if (p_nVideoSystem == 0) {
        command = ":W1701FF";
        wanted = 255;
        if (printing()) {
            std::printf("_______set NTSC\n");
        }
    } else {
        ErrorPrintf("setSensorVideoSystem is out of range");
        return 0;
    }
    int current = -1;
    if (recvData(":R170100", 2, current) == 0) {
        ErrorPrintf("get video system 1 failed");
        return 0;
    }
    if (current == wanted) {
        return 1;
    }
    if (printing()) {
        std::printf("video system change!\n");
    }
    if (sendData(command) == 0) {
        ErrorPrintf("setSensorVideoSystem failed");
        return 0;
    }
    if (sendData(":WFCAC00") == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(20, 0));
    {
        DVMutexGuard guard(m_objUartMutex, __FILE_NAME__, __LINE__);
        clearUartBuffer();
    }
    return 1;
}

int SC110N_CSenseController::initController(int, const ModuleConfigure& p_objModule)
{
    if (printing()) {
        std::printf("__SC110N_CSenseController::init,ModuleConfigure is(%s,%s)\n", p_objModule.getDetail().c_str(),
                    p_objModule.getParameters().c_str());
    }
    m_bIsCameraModule = true;
    ModuleParameterParser detail;
    if (detail.parse(p_objModule.getDetail()) == 0) {
        ErrorPrintf("parse detail failed");
        return 0;
    }
    std::string device;
    if (detail.getValue("RS485", device) == 0) {
        ErrorPrintf("get RS232DeviceName from detail failed");
        return 0;
    }
    std::string text;
    if (detail.getValue("isInfrared", text) == 0) {
        ErrorPrintf("get isInfrared from detail failed");
        return 0;
    }
    m_nIsInfrared = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    std::string gpio;
    if (detail.getValue("GPIO", gpio) == 0) {
        ErrorPrintf("get GPIO from detail failed");
        return 0;
    }
    ModuleParameterParser parameters;
    if (parameters.parse(p_objModule.getParameters()) == 0) {
        ErrorPrintf("parse senseParameter failed");
        return 0;
    }
    std::string settings;
    if (parameters.getValue("RS485", settings) == 0) {
        ErrorPrintf("get RS232Parameter from senseParameter failed");
        return 0;
    }
    int line[3] = {0, 0, 0};
    int count = std::sscanf(gpio.c_str(), "%d,%d,%d", &line[0], &line[1], &line[2]);
    if (count != 3) {
        ErrorPrintf("parse GPIO param failed,nRet=%d", count);
        return 0;
    }
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    count = std::sscanf(settings.c_str(), "%d,%d,%d,%d", &a, &b, &c, &d);
    if (count != 4) {
        ErrorPrintf("parse RS485 param failed,nRet=%d", count);
        return 0;
    }
    if (printing()) {
        std::printf("RS485(%s) param is (%d,%d,%d,%d)\n", device.c_str(), a, b, c, d);
    }
    if (!ModuleValueCheck::isUartDevice(device)) {
        ErrorPrintf("open UART(%s) failed", device.c_str());
        return 0;
    }
    m_nUartFd = m_pUARTController->openPort(device.c_str());
    if (m_nUartFd < 0) {
        ErrorPrintf("open UART(%s) failed", device.c_str());
        return 0;
    }
    if (m_pUARTController->setPortAttributes(m_nUartFd, a, b, d, c) == 0) {
        return 0;
    }
    clearUartBuffer();
    m_objWait.clearStop();
    m_pGetDNThread->start();
    return 1;
}
