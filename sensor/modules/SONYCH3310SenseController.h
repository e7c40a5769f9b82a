#ifndef SENSOR_MODULES_SONYCH3310SENSECONTROLLER_H
#define SENSOR_MODULES_SONYCH3310SENSECONTROLLER_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/SonyBlockCommands.h"

// Sony CH3310 camera block (module id 18), driven with VISCA over the
// camera's serial port; an infrared lamp board may share the line.
class SONYCH3310SenseController : public ISensorController {
public:
    SONYCH3310SenseController();
    ~SONYCH3310SenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int enterAutoMode() override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int UpdateParameters(std::string& p_strText) override;
    int getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength) override;
    int setParameterValue(const char* p_pCommand, int p_nLength) override;
    int setDayNightMode(int p_nMode) override;
    int getDayNightMode(int& p_nMode) override;
    int getDNStatusFromSensor(int& p_nState) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int getCurrentGain(int& p_nGain) override;

    int setVideoSystem(int p_nVideoSystem);
    // Exposure readings: the only ids whose value is asked of the module.
    int getExposalMode(int& p_nValue);
    int getShutter(int& p_nValue);
    int getIris(int& p_nValue);
    int getGain(int& p_nValue);

    SonyBlockCommands& commands();
    int restartPending() const;

private:
    // Sends a 5-byte register inquiry up to twice; 1 with a checked reply.
    int askRegister(int p_nRegister, char* p_pReply, const char* p_szSecondText, const char* p_szFailedText);
    int askValue(int p_nCategory, int& p_nValue, const char* p_szFailedText);

    SonyBlockCommands m_objCommands;
    int m_bRestartPending;
};

// Console dumps of int values and bytes, "0x%02x\t" each, then a newline.
namespace CH3310_TOOL {
void printIntArray(int* p_pValues, int p_nCount);
void printArray(char* p_pBytes, int p_nCount);
}  // namespace CH3310_TOOL

#endif
