#ifndef SENSOR_MODULES_HITACHSENSECONTROLLER_H
#define SENSOR_MODULES_HITACHSENSECONTROLLER_H

#include <atomic>
#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/AsciiRegisterLink.h"
#include "sensor/modules/StoppableWait.h"

// Controller of the Hitachi camera module (module id 7): ASCII register
// commands with echo check, fixed read values, the "threadBody" thread that
// re-applies the camera mode and the "getDN" poll of the module's day/night
// state.
class HitachSenseController : public ISensorController {
public:
    HitachSenseController();
    ~HitachSenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    // Command link.
    std::string assembleString(const std::string& p_strPrefix, unsigned int p_nValue, int p_nDigits);
    int ascToHex(const std::string& p_strText);
    int sendData(const std::string& p_strCommand);
    int recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue);

    // Passes of the two threads.
    int threadBody();
    int getDNbody();
    void stopThreads();

    int setBrightness(int p_nValue);
    int setSharpness(int p_nValue);
    int setSaturation(int p_nValue);
    int setNightColor(int p_nValue);
    int setCameraMode(int p_nValue);
    int setMaxGain(int p_nValue);
    int setWDR(int p_nValue);
    int setDNSensitivity(int p_nValue);
    int setFixShutter(int p_nValue);
    int setBackLight(int p_nValue);
    int setMirror(int p_nValue);
    int setFocusDistance(int p_nValue);
    int setPicMode(int p_nValue);
    int setHoriSharpness(int p_nValue);
    int getBrightness(int& p_nValue);
    int getSharpness(int& p_nValue);
    int getSaturation(int& p_nValue);
    int getNightColor(int& p_nValue);
    int getCameraMode(int& p_nValue);
    int getMaxGain(int& p_nValue);
    int getWDR(int& p_nValue);
    int getDNSensitivity(int& p_nValue);
    int getFixShutter(int& p_nValue);
    int getBackLight(int& p_nValue);
    int getMirror(int& p_nValue);
    int getFocusDistance(int& p_nValue);
    int getPicMode(int& p_nValue);
    int getHoriSharpness(int& p_nValue);
    int getFixShutterValue(int p_nIndex);

    // Highest max gain whose register values still fit their digits.
    static const int kMaxGainLimit = 63;

protected:
    int m_nThirdGeneration;
    DVMutex m_commMutex;
    SafePointer<GThread> m_pCameraModeThread;
    std::atomic<int> m_nCameraMode;
    SafePointer<GThread> m_pGetDNThread;

private:
    int sendValue(const char* p_szPrefix, unsigned int p_nValue, int p_nDigits = 2);

    AsciiRegisterLink m_objLink;
    StoppableWait m_objWait;
};

#endif
