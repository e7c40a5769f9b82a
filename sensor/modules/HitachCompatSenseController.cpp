#include "sensor/modules/HitachCompatSenseController.h"

#include "sensor/modules/ModuleValueRange.h"

#include <cstdio>
#include <cstdlib>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/ModuleValueCheck.h"
#include "sensor/core/SensorWait.h"
#include "technic/DVNew.h"
#include "technic/GlobalEnv.h"

namespace {

const int kModuleId = 14;

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

}  // namespace

HitachCompatSenseController::HitachCompatSenseController()
    : ISensorController(kModuleId),
      m_pGetDNThread(new (__FILE_NAME__, __LINE__) GThread(bind(&HitachCompatSenseController::getDNbody, this), "getDN",
                                                          &GThread::emptyFun, &GThread::emptyFun)),
      m_nSensorVersion(0),
      m_objLink(*this, m_commMutex)
{
    m_bBaseDNSwitch = false;
    m_pIdManager->addParameterId(1, 1, 4);
    m_pIdManager->addParameterId(1, 6, 7);
    m_pIdManager->addParameterId(1, 9, 10);
    m_pIdManager->addParameterId(1, 12, 14);
    m_pIdManager->addParameterId(1, 16, 19);
    m_pIdManager->addParameterId(1, 21, 21);
    m_pIdManager->addParameterId(3, 20, 20);
    m_pIdManager->addParameterId(3, 54, 55);
    setSensorConfigVersion(3);
    setSensorConfigVersion2(6);
}

HitachCompatSenseController::~HitachCompatSenseController() noexcept(false)
{
    stopControllerThreads();
    stopGetDNThread();
}

void HitachCompatSenseController::stopGetDNThread()
{
    m_objWait.requestStop();
    m_pGetDNThread->stop();
    m_objWait.clearStop();
}

std::string HitachCompatSenseController::assembleString(const std::string& p_strPrefix, unsigned int p_nValue,
                                                        int p_nDigits)
{
    return AsciiRegisterLink::assembleString(p_strPrefix, p_nValue, p_nDigits);
}

int HitachCompatSenseController::ascToHex(const std::string& p_strText)
{
    return AsciiRegisterLink::ascToHex(p_strText);
}

int HitachCompatSenseController::sendData(const std::string& p_strCommand)
{
    return m_objLink.sendData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand);
}

int HitachCompatSenseController::recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue)
{
    return m_objLink.recvData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand, p_nDigits, p_nValue);
}

int HitachCompatSenseController::sendBoth(const char* p_szFirst, const char* p_szSecond)
{
    return sendData(p_szFirst) != 0 && sendData(p_szSecond) != 0 ? 1 : 0;
}

int HitachCompatSenseController::sendValue(const char* p_szPrefix, unsigned int p_nValue)
{
    return sendData(assembleString(p_szPrefix, p_nValue, 2));
}

int HitachCompatSenseController::getBrightness(int& p_nValue)
{
    p_nValue = 50;
    return 1;
}

int HitachCompatSenseController::setBrightness(int p_nValue)
{
    return inRange(p_nValue, 0, 100) ? sendValue(":WFD9E", p_nValue / 5 + 80) : 0;
}

int HitachCompatSenseController::getVerticalSharpness(int& p_nValue)
{
    p_nValue = 50;
    return 1;
}

int HitachCompatSenseController::setVerticalSharpness(int p_nValue)
{
    return inRange(p_nValue, 0, 100) ? sendValue(":WFBF9", p_nValue * 63 / 100) : 0;
}

int HitachCompatSenseController::getSaturation(int& p_nValue)
{
    p_nValue = 49;
    return 1;
}

int HitachCompatSenseController::setSaturation(int p_nValue)
{
    return inRange(p_nValue, 0, 100) ? sendValue(":WFC10", p_nValue * 255 / 100) : 0;
}

int HitachCompatSenseController::getNightColor(int& p_nValue)
{
    p_nValue = 48;
    return 1;
}

int HitachCompatSenseController::setNightColor(int p_nValue)
{
    return inRange(p_nValue, 0, 255) ? sendValue(":WFC11", p_nValue) : 0;
}

int HitachCompatSenseController::getCameraMode(int& p_nValue)
{
    p_nValue = m_nIsInfrared == 0 ? 2 : 0;
    return 1;
}

int HitachCompatSenseController::setCameraMode(int p_nValue)
{
    int sensitivity = 0;
    switch (p_nValue) {
    case 0:
        return sendBoth(":WFCC800", ":WFFE6C0");
    case 1:
        return sendBoth(":WFCC801", ":WFFE6C0");
    case 2:
        if (getParameter(9, sensitivity) == 0) {
            return 0;
        }
        return sendData(sensitivity == 3 ? ":WFCC820" : ":WFCC810");
    case 3:
        if (getParameter(9, sensitivity) == 0) {
            return 0;
        }
        return sendData(sensitivity == 3 ? ":WFCC831" : (sensitivity == 2 ? ":WFCC821" : ":WFCC811"));
    case 4: {
        int shutter = 0;
        if (getParameter(10, shutter) == 0 || !inRange(shutter, 0, 255)) {
            return 0;
        }
        return sendData(":WFCC807") != 0 && sendValue(":WFCC9", shutter) != 0 ? 1 : 0;
    }
    default:
        return 0;
    }
}

int HitachCompatSenseController::getMaxGain(int& p_nValue)
{
    p_nValue = 112;
    return 1;
}

int HitachCompatSenseController::setMaxGain(int p_nValue)
{
    if (!inRange(p_nValue, 0, 160)) {
        ErrorPrintf("p_nMaxGain out of range");
        return 0;
    }
    int mode = -1;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode == 2 || mode == 3) {
        return 1;
    }
    return sendValue(":WFA20", p_nValue);
}

int HitachCompatSenseController::getDNSensitivity(int& p_nValue)
{
    p_nValue = 2;
    return 1;
}

int HitachCompatSenseController::setDNSensitivity(int p_nValue)
{
    int mode = -1;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode != 2 && mode != 3) {
        return 1;
    }
    if (!inRange(p_nValue, 1, 3)) {
        return 0;
    }
    static const char* const kCodes[2][3] = {{":WFCC810", ":WFCC810", ":WFCC820"},
                                             {":WFCC811", ":WFCC821", ":WFCC831"}};
    return sendData(kCodes[mode - 2][p_nValue - 1]);
}

int HitachCompatSenseController::getFixShutter(int& p_nValue)
{
    p_nValue = 13;
    return 1;
}

int HitachCompatSenseController::setFixShutter(int p_nValue)
{
    if (!inRange(p_nValue, 0, 255)) {
        ErrorPrintf("p_nFixShutter(%d) is out of range", p_nValue);
        return 0;
    }
    int mode = -1;
    if (getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode != 4) {
        return 1;
    }
    return sendValue(":WFCC9", p_nValue);
}

int HitachCompatSenseController::getMirror(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int HitachCompatSenseController::setMirror(int p_nValue)
{
    switch (p_nValue) {
    case 0:
        return sendBoth(":WFF3000", ":WFF3100");
    case 1:
        return sendBoth(":WFF3101", ":WFF3001");
    case 2:
        return sendBoth(":WFF3102", ":WFF3001");
    case 3:
        return sendBoth(":WFF3100", ":WFF3001");
    default:
        return 0;
    }
}

int HitachCompatSenseController::getFocusDistance(int& p_nValue)
{
    p_nValue = 3;
    return 1;
}

int HitachCompatSenseController::setFocusDistance(int p_nValue)
{
    static const char* const kCommands[] = {":WE13900", ":WE139F9", ":WE139F8", ":WE139F7"};
    return inRange(p_nValue, 0, 3) ? sendData(kCommands[p_nValue]) : 0;
}

int HitachCompatSenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 0;
    return 1;
}

int HitachCompatSenseController::setFocusMode(int p_nMode)
{
    static const char* const kCommands[] = {":WFF0E09", ":WFF0E00", ":WFF0E08"};
    return inRange(p_nMode, 0, 2) ? sendData(kCommands[p_nMode]) : 0;
}

int HitachCompatSenseController::getHoriSharpness(int& p_nValue)
{
    p_nValue = 50;
    return 1;
}

int HitachCompatSenseController::setHoriSharpness(int p_nValue)
{
    return inRange(p_nValue, 0, 100) ? sendValue(":WFBF6", p_nValue * 63 / 100) : 0;
}

int HitachCompatSenseController::getAutoIris(int& p_nValue)
{
    p_nValue = 1;
    return 1;
}

int HitachCompatSenseController::setAutoIris(int p_nValue)
{
    return inRange(p_nValue, 0, 1) ? sendData(p_nValue == 0 ? ":WFFFB00" : ":WFFFB01") : 0;
}

int HitachCompatSenseController::getIrisVoltage(int& p_nValue)
{
    p_nValue = 128;
    return 1;
}

int HitachCompatSenseController::setIrisVoltage(int p_nValue)
{
    if (!inRange(p_nValue, 112, 145)) {
        ErrorPrintf("p_nIrisVoltage is out of range");
        return 0;
    }
    return sendValue(":WFFFD", p_nValue);
}

int HitachCompatSenseController::getWBMode(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int HitachCompatSenseController::setWBMode(int p_nValue)
{
    if (!inRange(p_nValue, 0, 1)) {
        if (printing()) {
            std::printf("setWBMode is out of range\n");
        }
        return 0;
    }
    return sendData(p_nValue == 0 ? ":WFBFF00" : ":WFBFF08");
}

int HitachCompatSenseController::setAdjustLens(int)
{
    return sendData(":WE139F4");
}

int HitachCompatSenseController::FocusUp(int)
{
    return sendBoth(":WFCBBAA", ":WFCBBFE");
}

int HitachCompatSenseController::FocusDown(int)
{
    return sendBoth(":WFCBBAA9", ":WFCBBFE");
}

int HitachCompatSenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(12, p_nValue);
}

int HitachCompatSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    int result = 0;
    switch (p_nId) {
    case 1: result = getBrightness(p_nValue); break;
    case 2: result = getVerticalSharpness(p_nValue); break;
    case 3: result = getSaturation(p_nValue); break;
    case 4: result = getNightColor(p_nValue); break;
    case 6: result = getCameraMode(p_nValue); break;
    case 7: result = getMaxGain(p_nValue); break;
    case 9: result = getDNSensitivity(p_nValue); break;
    case 10: result = getFixShutter(p_nValue); break;
    case 12: result = getMirror(p_nValue); break;
    case 13: result = getFocusDistance(p_nValue); break;
    case 14: result = getFocusMode(p_nValue); break;
    case 16: result = getHoriSharpness(p_nValue); break;
    case 17: result = getAutoIris(p_nValue); break;
    case 18: result = getIrisVoltage(p_nValue); break;
    case 19: result = getWBMode(p_nValue); break;
    case 21: result = getTNFMode(p_nValue); break;
    default: return 0;
    }
    if (result == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

int HitachCompatSenseController::setParameterToSensor(int p_nId, int p_nValue)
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
    case 2: result = setVerticalSharpness(p_nValue); break;
    case 3: result = setSaturation(p_nValue); break;
    case 4: result = setNightColor(p_nValue); break;
    case 6: result = setCameraMode(p_nValue); break;
    case 7: result = setMaxGain(p_nValue); break;
    case 9: result = setDNSensitivity(p_nValue); break;
    case 10: result = setFixShutter(p_nValue); break;
    case 12: result = setMirror(p_nValue); break;
    case 13: result = setFocusDistance(p_nValue); break;
    case 14: result = setFocusMode(p_nValue); break;
    case 16: result = setHoriSharpness(p_nValue); break;
    case 17: result = setAutoIris(p_nValue); break;
    case 18: result = setIrisVoltage(p_nValue); break;
    case 19: result = setWBMode(p_nValue); break;
    case 20: result = setAdjustLens(p_nValue); break;
    case 21: result = setTNFMode(p_nValue); break;
    case 54: result = FocusUp(p_nValue); break;
    case 55: result = FocusDown(p_nValue); break;
    default: return -1;
    }
    if (result == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

int HitachCompatSenseController::getDNbody()
{
    int value = 0;
    if (m_nSensorVersion > 106) {
        if (recvData(":RFFE700", 2, value) == 0) {
            ErrorPrintf("recvData 1@getDNbody failed");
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
    if (m_nIsInfrared != 1) {
        m_nDNState = -1;
        m_objWait.wait(DrovelTime(1, 0));
        return 0;
    }
    if (recvData(":RFFE600", 2, value) == 0) {
        ErrorPrintf("recvData @getDNbody failed");
        m_objWait.wait(DrovelTime(3, 0));
    } else if (value == 0x80 || value == 0xC0) {
        m_nDNState = value == 0x80 ? 0 : 1;
        m_objWait.wait(DrovelTime(1, 0));
    } else {
        ErrorPrintf("get nGetValue failed ,nGetValue = %d", value);
        m_objWait.wait(DrovelTime(3, 0));
    }
    return 0;
}

int HitachCompatSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    const int width = p_objResolution.getVideoWidth();
    const int height = p_objResolution.getVideoHeight();
    int target = -1;
    const char* command = nullptr;
    if (p_nVideoSystem == 1 && width == 1280 && height == 720) {
        target = 0;
        command = ":WFFFE00";
    } else if (p_nVideoSystem == 0 && width == 1280 && height == 960) {
        target = 2;
        command = ":WFFFE02";
    } else if (p_nVideoSystem == 0 && width == 1280 && height == 720) {
        target = 3;
        command = ":WFFFE03";
    } else {
        ErrorPrintf("setSensorVideoSystem is out of range");
        return 0;
    }
    int current = -1;
    if (recvData(":RFFFE00", 2, current) == 0) {
        ErrorPrintf("get video system failed");
        return 0;
    }
    if (printing()) {
        std::printf("getVideoSystemMode=%d\n", current);
    }
    if (current == target) {
        return 1;
    }
    if (printing()) {
        std::printf("video system change\n");
    }
    if (sendData(command) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(3, 0));
    {
        DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
        clearUartBuffer();
    }
    return 1;
}

int HitachCompatSenseController::NotifySensorInitComplate()
{
    return sendData(AsciiRegisterLink::kCompletionNotice);
}

int HitachCompatSenseController::UpdateParameters(std::string&)
{
    return 1;
}

int HitachCompatSenseController::initFactorySetting()
{
    return 1;
}

int HitachCompatSenseController::initController(int, const ModuleConfigure& p_objModule)
{
    if (printing()) {
        std::printf("__HitachCompatSenseController::init,ModuleConfigure is(%s,%s)\n", p_objModule.getDetail().c_str(),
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
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p4 = 0;
    int count = std::sscanf(settings.c_str(), "%d,%d,%d,%d", &p1, &p2, &p3, &p4);
    if (count != 4) {
        ErrorPrintf("parse RS485 param failed,nRet=%d", count);
        return 0;
    }
    if (printing()) {
        std::printf("RS485(%s) param is (%d,%d,%d,%d)\n", device.c_str(), p1, p2, p3, p4);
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
    if (m_pUARTController->setPortAttributes(m_nUartFd, p1, p2, p4, p3) == 0) {
        return 0;
    }
    if (recvData(":RE1EE00", 2, m_nSensorVersion) == 0) {
        ErrorPrintf("get SensorConfigVersion failed");
        return 0;
    }
    if (printing()) {
        std::printf("m_nSensorVersion=%d\n", m_nSensorVersion);
    }
    m_objWait.clearStop();
    m_pGetDNThread->start();
    if (printing()) {
        std::printf("thread start success\n");
    }
    return 1;
}
