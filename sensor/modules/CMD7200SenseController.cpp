#include "sensor/modules/CMD7200SenseController.h"

#include <cstdio>
#include <cstdlib>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/ModuleValueCheck.h"
#include "sensor/core/SensorWait.h"
#include "technic/DVNew.h"
#include "technic/GlobalEnv.h"

namespace {

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

const char kCompletionNotice[] = ":rE1ED0000";

// Mirror (registers FF30 and FF31): the two commands of each value, in order.
const char* const kMirrorCommands[4][2] = {
    {":WFF3000", ":WFF3100"},
    {":WFF3101", ":WFF3001"},
    {":WFF3102", ":WFF3001"},
    {":WFF3100", ":WFF3001"},
};

// Exposure register FCC8: [night][fixed shutter].
const char* const kExposureCommands[2][2] = {
    {":WFCC820", ":WFCC80A"},
    {":WFCC808", ":WFCC809"},
};

const int kFixShutterCodes[] = {0x02, 0x07, 0x06, 0x09, 0x08, 0x0A, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};

const char* const kFocusModeCommands[] = {":WFF0E00", ":WFF0E08", ":WFF0E09"};
const char* const kFocusLimitCommands[] = {":WE13900", ":WE139F9", ":WE139F8", ":WE139F7", ":WE139F4"};
const char* const kWBModeCommands[] = {":WFBFF00", ":WFBFF08"};

}  // namespace

const CMD7200SenseController::SetRow CMD7200SenseController::kSetRows[] = {
    {1, &CMD7200SenseController::setBrightness},  {2, &CMD7200SenseController::setSharpness},
    {3, &CMD7200SenseController::setMirror},      {4, &CMD7200SenseController::setDNMode},
    {5, &CMD7200SenseController::setShutterMode}, {6, &CMD7200SenseController::setFixShutter},
    {7, &CMD7200SenseController::focusModeOp},    {8, &CMD7200SenseController::setFocusLimit},
    {9, &CMD7200SenseController::setWBMode},      {10, &CMD7200SenseController::tnfModeOp},
};

const CMD7200SenseController::GetRow CMD7200SenseController::kGetRows[] = {
    {1, nullptr, 15}, {2, nullptr, 76}, {3, nullptr, 0}, {4, nullptr, 0},
    {5, nullptr, 0},  {6, nullptr, 1},  {7, &CMD7200SenseController::getFocusMode, 0},
    {8, nullptr, 1},  {9, nullptr, 0},  {10, &CMD7200SenseController::tnfModeOf, 0},
};

CMD7200SenseController::CMD7200SenseController()
    : ISensorController(kModuleId),
      m_objLink(*this, m_objUartMutex),
      m_pGetDNThread(new (__FILE_NAME__, __LINE__) GThread(bind(&CMD7200SenseController::getDNbody, this), "getDN",
                                                          &GThread::emptyFun, &GThread::emptyFun)),
      m_nNightFlag(0),
      m_nShutterMode(0)
{
    m_bBaseDNSwitch = false;
    m_pIdManager->addParameterId(1, 1, 10);
    setSensorConfigVersion(0);
    setSensorConfigVersion2(1);
}

CMD7200SenseController::~CMD7200SenseController() noexcept(false)
{
    stopControllerThreads();
    stopGetDNThread();
}

void CMD7200SenseController::stopGetDNThread()
{
    m_objWait.requestStop();
    m_pGetDNThread->stop();
    m_objWait.clearStop();
}

int CMD7200SenseController::getNightFlag() const
{
    return m_nNightFlag;
}

int CMD7200SenseController::getShutterMode() const
{
    return m_nShutterMode;
}

int CMD7200SenseController::sendData(const std::string& p_strCommand)
{
    if (m_pUARTController.isNull()) {
        return 0;
    }
    return m_objLink.sendData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand);
}

int CMD7200SenseController::recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue)
{
    if (m_pUARTController.isNull()) {
        return 0;
    }
    return m_objLink.recvData(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_strCommand, p_nDigits, p_nValue);
}

// ---- dispatch ----

int CMD7200SenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    const int result = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    for (const SetRow& row : kSetRows) {
        if (row.id == p_nId) {
            if ((this->*(row.operation))(p_nValue) == 0) {
                return 0;
            }
            SensorWait::wait(DrovelTime(0, 30000));
            return 1;
        }
    }
    return -1;
}

int CMD7200SenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    for (const GetRow& row : kGetRows) {
        if (row.id != p_nId) {
            continue;
        }
        if (row.getter == nullptr) {
            p_nValue = row.fixed;
        } else if ((this->*(row.getter))(p_nValue) == 0) {
            return 0;
        }
        SensorWait::wait(DrovelTime(0, 30000));
        return 1;
    }
    return 0;
}

// ---- operations ----

int CMD7200SenseController::setBrightness(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        return 0;
    }
    return sendData(AsciiRegisterLink::assembleString(":WFD9E", static_cast<unsigned int>(p_nValue * 255 / 100), 2));
}

int CMD7200SenseController::setSharpness(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        return 0;
    }
    return sendData(AsciiRegisterLink::assembleString(":WFBF6", static_cast<unsigned int>(p_nValue * 63 / 100), 2));
}

int CMD7200SenseController::setMirror(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 3) {
        ErrorPrintf("mirror value out of range");
        return 0;
    }
    if (sendData(kMirrorCommands[p_nValue][0]) == 0) {
        return 0;
    }
    return sendData(kMirrorCommands[p_nValue][1]);
}

int CMD7200SenseController::setDNMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 2) {
        ErrorPrintf("setDNMode is out of range");
        return 0;
    }
    const int fixedShutter = m_nShutterMode == 1 ? 1 : 0;
    if (p_nValue == 0) {
        if (sendData(kExposureCommands[0][fixedShutter]) == 0) {
            return 0;
        }
        m_nNightFlag = 0;
        return 1;
    }
    if (sendData(kExposureCommands[1][fixedShutter]) == 0) {
        return 0;
    }
    if (sendData(p_nValue == 1 ? ":WFFE6C0" : ":WFFE680") == 0) {
        return 0;
    }
    m_nNightFlag = 1;
    return 1;
}

int CMD7200SenseController::setShutterMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 1) {
        ErrorPrintf("setShutterMode out of range");
        return 0;
    }
    const int night = m_nNightFlag == 1 ? 1 : 0;
    if (sendData(kExposureCommands[night][p_nValue]) == 0) {
        return 0;
    }
    if (p_nValue == 1) {
        int fixedShutter = 0;
        if (getParameter(6, fixedShutter) == 0 || setFixShutter(fixedShutter) == 0) {
            return 0;
        }
    }
    m_nShutterMode = p_nValue;
    return 1;
}

int CMD7200SenseController::setFixShutter(int p_nValue)
{
    int mode = 0;
    if (getParameter(5, mode) == 0) {
        return 0;
    }
    if (mode != 1) {
        return 1;
    }
    if (p_nValue < 0 || p_nValue > 10) {
        ErrorPrintf("setFixShutter out of range");
        return 0;
    }
    return sendData(AsciiRegisterLink::assembleString(":WFCC9", static_cast<unsigned int>(kFixShutterCodes[p_nValue]), 2));
}

int CMD7200SenseController::setFocusMode(int p_nMode)
{
    if (p_nMode < 0 || p_nMode > 2) {
        ErrorPrintf("setFocusMode out of range");
        return 0;
    }
    return sendData(kFocusModeCommands[p_nMode]);
}

int CMD7200SenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 0;
    return 1;
}

int CMD7200SenseController::setFocusLimit(int p_nValue)
{
    if (p_nValue < 1 || p_nValue > 5) {
        ErrorPrintf("setFocusLimit is out of range");
        return 0;
    }
    return sendData(kFocusLimitCommands[p_nValue - 1]);
}

int CMD7200SenseController::setWBMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 1) {
        if (printing()) {
            std::printf("setWBMode is out of range\n");
        }
        return 0;
    }
    return sendData(kWBModeCommands[p_nValue]);
}

int CMD7200SenseController::focusModeOp(int p_nMode)
{
    return setFocusMode(p_nMode);
}

int CMD7200SenseController::tnfModeOp(int p_nMode)
{
    return setTNFMode(p_nMode);
}

int CMD7200SenseController::tnfModeOf(int& p_nMode)
{
    return getTNFMode(p_nMode);
}

int CMD7200SenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(3, p_nValue);
}

int CMD7200SenseController::initFactorySetting()
{
    return 1;
}

int CMD7200SenseController::NotifySensorInitComplate()
{
    return sendData(kCompletionNotice);
}

// ---- video system, start-up, day/night poll ----

int CMD7200SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    const char* command;
    int wanted;
    if (p_nVideoSystem == 1) {
        command = ":WFFFE01";
        wanted = 1;
    } else if (p_nVideoSystem == 0) {
        command = ":WFFFE03";
        wanted = 3;
    } else {
        ErrorPrintf("setSensorVideoSystem is out of range");
        return 0;
    }
    int current = 0;
    if (recvData(":RFFFE00", 2, current) == 0) {
        ErrorPrintf("get video system failed");
        return 0;
    }
    if (printing()) {
        std::printf("getVideoSystemMode=%d\n", current);
    }
    if (current == wanted) {
        return 1;
    }
    if (printing()) {
        std::printf("video system change\n");
    }
    if (sendData(command) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(5, 0));
    clearUartBuffer();
    return 1;
}

int CMD7200SenseController::initController(int, const ModuleConfigure& p_objModule)
{
    if (printing()) {
        std::printf("__CMD7200SenseController::init,ModuleConfigure is(%s,%s)\n", p_objModule.getDetail().c_str(),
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
    if (parameters.getValue("RS485", text) == 0) {
        ErrorPrintf("get RS232Parameter from senseParameter failed");
        return 0;
    }
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p4 = 0;
    const int count = std::sscanf(text.c_str(), "%d,%d,%d,%d", &p1, &p2, &p3, &p4);
    if (count != 4) {
        ErrorPrintf("parse RS485 param failed,nRet=%d", count);
        return 0;
    }
    if (printing()) {
        std::printf("RS485(%s) param is (%d,%d,%d,%d)\n", device.c_str(), p1, p2, p3, p4);
    }
    if (m_pUARTController.isNull() || !ModuleValueCheck::isUartDevice(device)) {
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
    m_pGetDNThread->start();
    if (printing()) {
        std::printf("thread start success\n");
    }
    return 1;
}

int CMD7200SenseController::getDNbody()
{
    int value = 0;
    if (recvData(":RFFE700", 2, value) == 0) {
        ErrorPrintf("recvData 1@getDNbody failed");
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    if (value == 0 || value == 1) {
        m_nDNState = value;
        m_objWait.wait(DrovelTime(1, 0));
        return 0;
    }
    ErrorPrintf("get nGetValue failed ,nGetValue = %d", value);
    m_objWait.wait(DrovelTime(3, 0));
    return 0;
}
