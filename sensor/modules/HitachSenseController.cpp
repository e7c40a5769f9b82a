#include "sensor/modules/HitachSenseController.h"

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

const int kModuleId = 7;

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

struct VideoRow {
    int videoSystem;
    int height;
    int width;
    const char* register1701;
    const char* registerFCC0;
    int state;
    const char* message;
};

const VideoRow kVideoRows[] = {
    {1, 720, 1280, ":W170101", ":WFCC000", 0, "_______set PAL & 1280*720"},
    {0, 960, 1280, ":W1701FF", ":WFCC001", 1, "_______set NTSC & 1280*960"},
    {0, 720, 1280, ":W1701FF", ":WFCC000", 2, "_______set NTSC & 1280*720"},
};

int moduleState(int p_n1701, int p_nFCC0)
{
    if (p_n1701 == 0x01 && p_nFCC0 == 0x00) {
        return 0;
    }
    if (p_n1701 == 0xFF && p_nFCC0 == 0x01) {
        return 1;
    }
    if (p_n1701 == 0xFF && p_nFCC0 == 0x00) {
        return 2;
    }
    return -1;
}

}  // namespace

HitachSenseController::HitachSenseController()
    : ISensorController(kModuleId),
      m_nThirdGeneration(0),
      m_pCameraModeThread(new (__FILE_NAME__, __LINE__) GThread(bind(&HitachSenseController::threadBody, this),
                                                               "threadBody", &GThread::emptyFun, &GThread::emptyFun)),
      m_nCameraMode(-1),
      m_pGetDNThread(new (__FILE_NAME__, __LINE__) GThread(bind(&HitachSenseController::getDNbody, this), "getDN",
                                                          &GThread::emptyFun, &GThread::emptyFun)),
      m_objLink(*this, m_commMutex)
{
    m_bBaseDNSwitch = false;
    m_pIdManager->addParameterId(1, 1, 4);
    m_pIdManager->addParameterId(1, 6, 11);
    m_pIdManager->addParameterId(1, 13, 17);
    setSensorConfigVersion(7);
    setSensorConfigVersion2(2);
}

HitachSenseController::~HitachSenseController() noexcept(false)
{
    stopControllerThreads();
    stopThreads();
}

void HitachSenseController::stopThreads()
{
    m_objWait.requestStop();
    m_pCameraModeThread->stop();
    m_pGetDNThread->stop();
    m_objWait.clearStop();
}

std::string HitachSenseController::assembleString(const std::string& p_strPrefix, unsigned int p_nValue, int p_nDigits)
{
    return AsciiRegisterLink::assembleString(p_strPrefix, p_nValue, p_nDigits);
}

int HitachSenseController::ascToHex(const std::string& p_strText)
{
    return AsciiRegisterLink::ascToHex(p_strText);
}

int HitachSenseController::sendData(const std::string& p_strCommand)
{
    return m_objLink.sendData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand);
}

int HitachSenseController::recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue)
{
    return m_objLink.recvData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand, p_nDigits, p_nValue);
}

int HitachSenseController::sendValue(const char* p_szPrefix, unsigned int p_nValue, int p_nDigits)
{
    return sendData(assembleString(p_szPrefix, p_nValue, p_nDigits));
}

int HitachSenseController::setBrightness(int p_nValue)
{
    int picMode = 0;
    if (!inRange(p_nValue, 0, 100) || getParameter(15, picMode) == 0) {
        return 0;
    }
    return sendValue(picMode == 0 ? ":WFD9E" : ":WFDAE", p_nValue * 255 / 100);
}

int HitachSenseController::setSharpness(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100)) {
        return 0;
    }
    return sendData(":WFBFF02") != 0 && sendValue(":WFBF9", p_nValue * 63 / 100) != 0 ? 1 : 0;
}

int HitachSenseController::setSaturation(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100)) {
        return 0;
    }
    const unsigned int data = p_nValue * 255 / 100;
    return sendValue(":WFC10", data) != 0 && sendValue(":WFC11", data) != 0 ? 1 : 0;
}

int HitachSenseController::setNightColor(int p_nValue)
{
    if (!inRange(p_nValue, 1, 50)) {
        return 0;
    }
    return sendValue(":WFC12", 116 * p_nValue / 50) != 0 && sendValue(":WFC13", 110 * p_nValue / 50) != 0 &&
                   sendValue(":WFC14", 92 * p_nValue / 50) != 0
               ? 1
               : 0;
}

int HitachSenseController::setCameraMode(int p_nValue)
{
    int result = 0;
    int cached = 0;
    switch (p_nValue) {
    case 0:
        result = sendData(":WFCC800") != 0 && sendData(":WFFE6C0") != 0 ? 1 : 0;
        break;
    case 1:
        result = sendData(":WFCC801") != 0 && sendData(":WFFE6C0") != 0 ? 1 : 0;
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
        if (sendData(":WFCC807") == 0 || getParameter(10, cached) == 0) {
            return 0;
        }
        if (getFixShutterValue(cached) < 0) {
            return 0;
        }
        result = sendValue(":WFCC9", getFixShutterValue(cached));
        break;
    default:
        return 0;
    }
    if (result == 0) {
        return 0;
    }
    if (printing()) {
        std::printf("set cameramode %d \n", p_nValue);
    }
    m_nCameraMode = p_nValue;
    return 1;
}

int HitachSenseController::setDNSensitivity(int p_nValue)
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

int HitachSenseController::getFixShutterValue(int p_nIndex)
{
    return inRange(p_nIndex, 0, 14) ? p_nIndex + 2 : -1;
}

int HitachSenseController::setFixShutter(int p_nValue)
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

int HitachSenseController::setMaxGain(int p_nValue)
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
    if (sendValue(":wFD46", 32 * p_nValue, 4) == 0) {
        return 0;
    }
    return sendValue(picMode == 0 ? ":WFA20" : ":WFF6D", 4 * p_nValue);
}

int HitachSenseController::setWDR(int p_nValue)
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
    return sendData(p_nValue == 0 ? ":WFF4C00" : ":WFF4C01");
}

int HitachSenseController::setBackLight(int p_nValue)
{
    int wdr = 0;
    if (getParameter(8, wdr) == 0) {
        return 0;
    }
    if (wdr == 1) {
        return 1;
    }
    return sendData(p_nValue == 0 ? ":WFECE00" : ":WFECE02");
}

int HitachSenseController::setMirror(int p_nValue)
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

int HitachSenseController::setFocusDistance(int p_nValue)
{
    static const char* const kCommands[] = {":WE1F700", ":WE1F7F9", ":WE1F7F8", ":WE1F7F7", ":WE1F7F4", ":WE1F7F2"};
    return inRange(p_nValue, 0, 5) ? sendData(kCommands[p_nValue]) : 0;
}

int HitachSenseController::setFocusMode(int p_nMode)
{
    switch (p_nMode) {
    case 0:
        return sendData(":WF8E000") != 0 && sendData(":WFF0E08") != 0 ? 1 : 0;
    case 1:
        return sendData(":WFF0E00") != 0 && sendData(":WF8E000") != 0 ? 1 : 0;
    case 2:
    case 3:
    case 4: {
        static const char* const kLast[] = {":WF8E005", ":WF8E003", ":WF8E001"};
        return sendData(":WFF0E00") != 0 && sendData(":WF8E000") != 0 && sendData(kLast[p_nMode - 2]) != 0 ? 1 : 0;
    }
    default:
        if (sendData(":WFF0E00") != 0) {
            sendData(":WF8E000");
        }
        return 0;
    }
}

int HitachSenseController::setPicMode(int p_nValue)
{
    if (sendData(p_nValue == 0 ? ":WFF6001" : ":WFF6002") == 0) {
        return 0;
    }
    int brightness = 0;
    if (getParameter(1, brightness) == 0) {
        return 0;
    }
    if (sendValue(p_nValue == 0 ? ":WFD9E" : ":WFDAE", brightness * 255 / 100) == 0) {
        return 0;
    }
    int gain = 0;
    if (getParameter(7, gain) == 0) {
        return 0;
    }
    const int data = static_cast<int>(gain * 32.0) / 8;
    return sendValue(p_nValue == 0 ? ":WFA20" : ":WFF6D", data);
}

int HitachSenseController::setHoriSharpness(int p_nValue)
{
    if (printing()) {
        std::printf("setHoriSharpness %d\n", p_nValue);
    }
    if (!inRange(p_nValue, 0, 100)) {
        return 0;
    }
    return sendData(":WFBFF02") != 0 && sendValue(":WFBF6", p_nValue * 63 / 100) != 0 ? 1 : 0;
}

int HitachSenseController::getBrightness(int& p_nValue)
{
    p_nValue = 56;
    return 1;
}

int HitachSenseController::getSharpness(int& p_nValue)
{
    p_nValue = 36;
    return 1;
}

int HitachSenseController::getSaturation(int& p_nValue)
{
    p_nValue = 49;
    return 1;
}

int HitachSenseController::getNightColor(int& p_nValue)
{
    p_nValue = 50;
    return 1;
}

int HitachSenseController::getCameraMode(int& p_nValue)
{
    // A read leaves the mode that "threadBody" re-applies alone.
    p_nValue = 0;
    return 1;
}

int HitachSenseController::getMaxGain(int& p_nValue)
{
    p_nValue = 28;
    return 1;
}

int HitachSenseController::getWDR(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int HitachSenseController::getDNSensitivity(int& p_nValue)
{
    p_nValue = 2;
    return 1;
}

int HitachSenseController::getFixShutter(int& p_nValue)
{
    p_nValue = 5;
    return 1;
}

int HitachSenseController::getBackLight(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int HitachSenseController::getMirror(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int HitachSenseController::getFocusDistance(int& p_nValue)
{
    p_nValue = 5;
    return 1;
}

int HitachSenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int HitachSenseController::getPicMode(int& p_nValue)
{
    p_nValue = 0;
    return 1;
}

int HitachSenseController::getHoriSharpness(int& p_nValue)
{
    p_nValue = 68;
    return 1;
}

int HitachSenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(12, p_nValue);
}

int HitachSenseController::initFactorySetting()
{
    return 1;
}

int HitachSenseController::setParameterToSensor(int p_nId, int p_nValue)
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
    case 17: result = setTNFMode(p_nValue); break;
    default: return -1;
    }
    if (result == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

int HitachSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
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
    case 2: result = getSharpness(p_nValue); break;
    case 3: result = getSaturation(p_nValue); break;
    case 4: result = getNightColor(p_nValue); break;
    case 6: result = getCameraMode(p_nValue); break;
    case 7: result = getMaxGain(p_nValue); break;
    case 8: result = getWDR(p_nValue); break;
    case 9: result = getDNSensitivity(p_nValue); break;
    case 10: result = getFixShutter(p_nValue); break;
    case 11: result = getBackLight(p_nValue); break;
    case 12: result = getMirror(p_nValue); break;
    case 13: result = getFocusDistance(p_nValue); break;
    case 14: result = getFocusMode(p_nValue); break;
    case 15: result = getPicMode(p_nValue); break;
    case 16: result = getHoriSharpness(p_nValue); break;
    case 17: result = getTNFMode(p_nValue); break;
    default: return 0;
    }
    if (result == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

int HitachSenseController::threadBody()
{
    const int mode = m_nCameraMode;
    if (mode != -1) {
        setCameraMode(mode);
    }
    m_objWait.wait(DrovelTime(60, 0));
    return 0;
}

int HitachSenseController::getDNbody()
{
    int value = 0;
    if (recvData(":RFFE700", 2, value) == 0) {
        ErrorPrintf("recvData @getDNbody failed");
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    if (printing()) {
        std::printf("nGetValue=%d\n", value);
    }
    if (value > 1) {
        ErrorPrintf("get nGetValue failed ,nGetValue = %d", value);
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    m_nDNState = value;
    m_objWait.wait(DrovelTime(1, 0));
    return 0;
}

int HitachSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    if (p_nVideoSystem == 2) {
        return 1;
    }
    const VideoRow* row = nullptr;
    for (const VideoRow& candidate : kVideoRows) {
        if (candidate.videoSystem == p_nVideoSystem && candidate.height == p_objResolution.getVideoHeight() &&
            candidate.width == p_objResolution.getVideoWidth()) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) {
        ErrorPrintf("setSensorVideoSystem is out of range");
        return 0;
    }
    if (printing()) {
        std::printf("%s\n", row->message);
    }
    int value1701 = -1;
    if (recvData(":R170100", 2, value1701) == 0) {
        ErrorPrintf("get video system 1 failed");
        return 0;
    }
    int valueFCC0 = -1;
    if (recvData(":RFCC000", 2, valueFCC0) == 0) {
        ErrorPrintf("get video system 2 failed");
        return 0;
    }
    if (moduleState(value1701, valueFCC0) == row->state) {
        return 1;
    }
    if (printing()) {
        std::printf("video system change!\n");
    }
    int first = sendData(row->register1701);
    int second = sendData(row->registerFCC0);
    int third = sendData(":WFCAC00");
    if (first == 0 || second == 0 || third == 0) {
        ErrorPrintf("Hitach setSensorVideoSystem failed");
        return 0;
    }
    SensorWait::wait(DrovelTime(m_nThirdGeneration == 1 ? 20 : 10, 0));
    {
        DVMutexGuard guard(m_commMutex, __FILE_NAME__, __LINE__);
        clearUartBuffer();
    }
    return 1;
}

int HitachSenseController::NotifySensorInitComplate()
{
    if (m_nThirdGeneration == 1) {
        return sendData(AsciiRegisterLink::kCompletionNotice);
    }
    return 1;
}

int HitachSenseController::initController(int, const ModuleConfigure& p_objModule)
{
    if (printing()) {
        std::printf("__HitachSenseController::init,ModuleConfigure is(%s,%s)\n", p_objModule.getDetail().c_str(),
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
    m_nThirdGeneration = 0;
    if (detail.getValue("isThridGeneration", text) != 0) {
        m_nThirdGeneration = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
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
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    int count = std::sscanf(settings.c_str(), "%d,%d,%d,%d", &a, &b, &c, &d);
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
    m_objWait.clearStop();
    if (m_nIsInfrared == 0 && m_nThirdGeneration == 0 && !m_pCameraModeThread->start()) {
        return 0;
    }
    m_pGetDNThread->start();
    return 1;
}
