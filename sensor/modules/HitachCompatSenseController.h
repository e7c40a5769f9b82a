#ifndef SENSOR_MODULES_HITACHCOMPATSENSECONTROLLER_H
#define SENSOR_MODULES_HITACHCOMPATSENSECONTROLLER_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/AsciiRegisterLink.h"
#include "sensor/modules/StoppableWait.h"

// Controller of the Hitachi-compatible modules (module id 14): ASCII register
// writes with echo check on RS485, fixed read values, and the "getDN" poll
// that mirrors the module's own day/night state.
class HitachCompatSenseController : public ISensorController {
public:
    HitachCompatSenseController();
    ~HitachCompatSenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int UpdateParameters(std::string& p_strText) override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    // Command link.
    std::string assembleString(const std::string& p_strPrefix, unsigned int p_nValue, int p_nDigits);
    int ascToHex(const std::string& p_strText);
    int sendData(const std::string& p_strCommand);
    int recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue);

    // One pass of the "getDN" thread.
    int getDNbody();
    void stopGetDNThread();

    int getBrightness(int& p_nValue);
    int setBrightness(int p_nValue);
    int getVerticalSharpness(int& p_nValue);
    int setVerticalSharpness(int p_nValue);
    int getSaturation(int& p_nValue);
    int setSaturation(int p_nValue);
    int getNightColor(int& p_nValue);
    int setNightColor(int p_nValue);
    int getCameraMode(int& p_nValue);
    int setCameraMode(int p_nValue);
    int getMaxGain(int& p_nValue);
    int setMaxGain(int p_nValue);
    int getDNSensitivity(int& p_nValue);
    int setDNSensitivity(int p_nValue);
    int getFixShutter(int& p_nValue);
    int setFixShutter(int p_nValue);
    int getMirror(int& p_nValue);
    int setMirror(int p_nValue);
    int getFocusDistance(int& p_nValue);
    int setFocusDistance(int p_nValue);
    int getHoriSharpness(int& p_nValue);
    int setHoriSharpness(int p_nValue);
    int getAutoIris(int& p_nValue);
    int setAutoIris(int p_nValue);
    int getIrisVoltage(int& p_nValue);
    int setIrisVoltage(int p_nValue);
    int getWBMode(int& p_nValue);
    int setWBMode(int p_nValue);
    int setAdjustLens(int p_nValue);
    int FocusUp(int p_nValue);
    int FocusDown(int p_nValue);

protected:
    DVMutex m_commMutex;
    SafePointer<GThread> m_pGetDNThread;
    int m_nSensorVersion;

private:
    int sendBoth(const char* p_szFirst, const char* p_szSecond);
    int sendValue(const char* p_szPrefix, unsigned int p_nValue);

    AsciiRegisterLink m_objLink;
    StoppableWait m_objWait;
};

#endif
