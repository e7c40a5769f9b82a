#include "sensor/modules/IT1ZoomModuleSenseController.h"

#include <string>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"

namespace {

const int kLensCommandLength = 6;

}  // namespace

// The lens port: its settings line shows the settings text.
const ModuleSerialPort::Texts IT1ZoomModuleSenseController::kLensPort = {
    ModuleSerialPort::kErrorLog,
    "parse detail failed",
    "get RS485DeviceName from detail failed",
    "parse senseParameter failed",
    "get RS232Parameter from senseParameter failed",
    "parse RS485 param failed,nRet=%d",
    "RS485(%s) param is (%d,%d,%d,%d)\n",
    "RS485 uart open(%s) failed",
    "RS485 setParameter failed(%s,%d,%d,%d,%d)",
    false};

IT1ZoomModuleSenseController::IT1ZoomModuleSenseController()
    : IBaseIT1SenseController(9),
      m_nRS485Handle(-1)
{
    m_pIdManager->addParameterId(1, 1, 6);
    m_pIdManager->addParameterId(1, 8, 21);
    m_pIdManager->addParameterId(3, 22, 22);
    setSensorConfigVersion(7);
    setSensorConfigVersion2(2);
}

IT1ZoomModuleSenseController::~IT1ZoomModuleSenseController() noexcept(false)
{
    stopControllerThreads();
    stopSwitchThread();
}

int IT1ZoomModuleSenseController::sendLensCommand(const char* p_pCommand)
{
    int written = m_pUARTController->writePort(m_nRS485Handle, p_pCommand, kLensCommandLength);
    if (written != kLensCommandLength) {
        ErrorPrintf("send data failed nRet=%d", written);
        return 0;
    }
    return 1;
}

int IT1ZoomModuleSenseController::setFocusMode(int p_nMode)
{
    static const char kMode1[kLensCommandLength] = {'\x81', 0x01, 0x04, 0x38, 0x02, '\xFF'};
    static const char kMode2[kLensCommandLength] = {'\x81', 0x01, 0x04, 0x18, 0x01, '\xFF'};
    if (p_nMode == 1) {
        return sendLensCommand(kMode1);
    }
    if (p_nMode == 2) {
        return sendLensCommand(kMode2);
    }
    return 0;
}

int IT1ZoomModuleSenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 2;
    return 1;
}

int IT1ZoomModuleSenseController::setAutoFocus(int p_nSetting)
{
    static const char* const kMessages[] = {"auto focus 5cm", "auto focus 1m ", "auto focus 2m ", "auto focus 3m "};
    static const char kDistance[] = {0x04, 0x00, 0x01, 0x02};
    if (p_nSetting < 1 || p_nSetting > 4) {
        return 0;
    }
    console("%s\n", kMessages[p_nSetting - 1]);
    const char command[kLensCommandLength] = {'\x81', 0x01, 0x04, '\xB1', kDistance[p_nSetting - 1], '\xFF'};
    return sendLensCommand(command);
}

int IT1ZoomModuleSenseController::getAutoFocus(int& p_nSetting)
{
    p_nSetting = 4;
    return 1;
}

int IT1ZoomModuleSenseController::setAdjustLens(int)
{
    static const char kAdjust[kLensCommandLength] = {'\x81', 0x01, 0x04, '\xB1', 0x03, '\xFF'};
    return sendLensCommand(kAdjust);
}

typedef IT1ZoomModuleSenseController Z;

// The lens's ids, answered without the family's pause; the others are the family's.
const SummedFrameController::SummedFrameRow<IT1ZoomModuleSenseController> IT1ZoomModuleSenseController::kLensRows[] = {
    {20, &Z::getAutoFocus, &Z::setAutoFocus, nullptr, nullptr},
    {21, &Z::getFocusMode, &Z::setFocusMode, nullptr, nullptr},
    {22, nullptr, &Z::setAdjustLens, nullptr, nullptr},
};

int IT1ZoomModuleSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    int result = 0;
    if (coreAnswersGet(p_nId, p_nValue, result)) {
        return result;
    }
    result = getFromRows(*this, kLensRows, p_nId, p_nValue, kNotLens);
    return result != kNotLens ? result : familyGetParameter(p_nId, p_nValue);
}

int IT1ZoomModuleSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    int result = 0;
    if (coreAnswersSet(p_nId, p_nValue, result)) {
        return result;
    }
    result = setFromRows(*this, kLensRows, p_nId, p_nValue, kNotLens);
    return result != kNotLens ? result : familySetParameter(p_nId, p_nValue);
}

int IT1ZoomModuleSenseController::initController(int p_nVideoSystem, const ModuleConfigure& p_objModule)
{
    showDescription("____IT1ZoomModuleSenseController", p_objModule);
    m_bIsCameraModule = true;
    if (IBaseIT1SenseController::initController(p_nVideoSystem, p_objModule) == 0) {
        ErrorPrintf("baseIT1SenseController init failed ");
        return 0;
    }
    const ModuleSerialPort port = serialPort(kLensPort);
    ModuleParameterParser detail;
    std::string device;
    std::string settings;
    if (port.parseDetail(p_objModule.getDetail(), detail) == 0 || port.readDevice(detail, "RS485", device) == 0 ||
        port.readSettings(p_objModule.getParameters(), "RS485", settings) == 0) {
        return 0;
    }
    return port.open(m_pUARTController, device, settings, m_nRS485Handle, &settings);
}
