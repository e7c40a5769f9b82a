#ifndef SENSOR_MODULES_SC110N_CSENSECONTROLLER_H
#define SENSOR_MODULES_SC110N_CSENSECONTROLLER_H

#include <string>

#include "sensor/modules/AsciiRegisterLink.h"
#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "sensor/modules/StoppableWait.h"

// Controller of the SC110N_C camera block (module id 23): ASCII register
// commands with echo check over RS485 on the zoom-module base, fixed read
// values, privacy masks, and the "getDN" poll of the module's day/night
// state.
class SC110N_CSenseController : public IKMZ368ZoomSensorController {
public:
    // Highest maximum gain whose register values still fit their digits.
    static const int kMaxGainLimit = 63;

    SC110N_CSenseController();
    ~SC110N_CSenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int setParameterValue(const char* p_pFrame, int p_nLength) override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;
    int getCurrentGain(int& p_nGain) override;

    // Register link.
    std::string assembleString(const std::string& p_strPrefix, unsigned int p_nValue, int p_nDigits);
    int ascToHex(const std::string& p_strText);
    int sendData(const std::string& p_strCommand);
    int recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue);

    // One pass of the "getDN" thread.
    int getDNbody();
    void stopGetDNThread();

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
    int setNRMode(int p_nValue);
    int setManualNR(int p_nValue);
    int getFixShutterValue(int p_nIndex);

protected:
    SafePointer<GThread> m_pGetDNThread;

private:
    int sendValue(const char* p_szPrefix, unsigned int p_nValue, int p_nDigits = 2);
    int readAnswer(int p_nId, int& p_nValue);

    AsciiRegisterLink m_objLink;
    StoppableWait m_objWait;
};

#endif
