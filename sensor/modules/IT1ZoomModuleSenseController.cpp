#include "sensor/modules/IT1ZoomModuleSenseController.h"

#include <cstdio>
#include <string>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/ModuleValueCheck.h"
#include "technic/GlobalEnv.h"

namespace {

const int kLensCommandLength = 6;

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

}  // namespace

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
    if (printing()) {
        std::printf("%s\n", kMessages[p_nSetting - 1]);
    }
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

int IT1ZoomModuleSenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    p_nValue = 0;
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    if (p_nId == 20) {
        return getAutoFocus(p_nValue);
    }
    if (p_nId == 21) {
        return getFocusMode(p_nValue);
    }
    return familyGetParameter(p_nId, p_nValue);
}

int IT1ZoomModuleSenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    int base = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (base != -1) {
        return base;
    }
    if (p_nId == 20) {
        return setAutoFocus(p_nValue) != 0 ? 1 : 0;
    }
    if (p_nId == 21) {
        return setFocusMode(p_nValue) != 0 ? 1 : 0;
    }
    if (p_nId == 22) {
        return setAdjustLens(p_nValue) != 0 ? 1 : 0;
    }
    return familySetParameter(p_nId, p_nValue);
}

int IT1ZoomModuleSenseController::initController(int p_nVideoSystem, const ModuleConfigure& p_objModule)
{
    if (printing()) {
        std::printf("____IT1ZoomModuleSenseController::init,ModuleConfigure is(%s,%s)\n",
                    p_objModule.getDetail().c_str(), p_objModule.getParameters().c_str());
    }
    m_bIsCameraModule = true;
    if (IBaseIT1SenseController::initController(p_nVideoSystem, p_objModule) == 0) {
        ErrorPrintf("baseIT1SenseController init failed ");
        return 0;
    }
    ModuleParameterParser detail;
    if (detail.parse(p_objModule.getDetail()) == 0) {
        ErrorPrintf("parse detail failed");
        return 0;
    }
    std::string device;
    if (detail.getValue("RS485", device) == 0) {
        ErrorPrintf("get RS485DeviceName from detail failed");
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
    int s1 = 0;
    int s2 = 0;
    int s3 = 0;
    int s4 = 0;
    int count = std::sscanf(settings.c_str(), "%d,%d,%d,%d", &s1, &s2, &s3, &s4);
    if (count < 4) {
        ErrorPrintf("parse RS485 param failed,nRet=%d", count);
        return 0;
    }
    if (printing()) {
        std::printf("RS485(%s) param is (%d,%d,%d,%d)\n", settings.c_str(), s1, s2, s3, s4);
    }
    if (!ModuleValueCheck::isUartDevice(device)) {
        ErrorPrintf("RS485 uart open(%s) failed", device.c_str());
        return 0;
    }
    m_nRS485Handle = m_pUARTController->openPort(device.c_str());
    if (m_nRS485Handle < 0) {
        ErrorPrintf("RS485 uart open(%s) failed", device.c_str());
        return 0;
    }
    if (m_pUARTController->setPortAttributes(m_nRS485Handle, s1, s2, s4, s3) == 0) {
        ErrorPrintf("RS485 setParameter failed(%s,%d,%d,%d,%d)", device.c_str(), s1, s2, s4, s3);
        return 0;
    }
    return 1;
}
