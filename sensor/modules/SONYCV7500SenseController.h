#ifndef SENSOR_MODULES_SONYCV7500SENSECONTROLLER_H
#define SENSOR_MODULES_SONYCV7500SENSECONTROLLER_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/SonyBlockCommands.h"

// Sony CV7500 camera block (module id 19), driven with VISCA; besides the
// common settings it has a stabilizer, defog, iris and focus steps and a
// point-light focus mode whose switch ends in a device reboot.
class SONYCV7500SenseController : public ISensorController {
public:
    SONYCV7500SenseController();
    ~SONYCV7500SenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int IrisUp() override;
    int IrisDown() override;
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

    // Writes the video-format register 72 with the target format.
    int setVideoSystem(int p_nVideoSystem, int p_nFormat);
    int FocusUp();
    int FocusDown();
    int getFocusNearLimit(int& p_nValue);
    int checkPointLightFocusMode(int& p_nState);
    int OpenPointLightFocus(int p_nValue);
    int ClosePointLightFocus(int p_nValue);

    SonyBlockCommands& commands();

    // The format register value for a video system and picture size; 0 when
    // the pair has none.
    static int videoFormat(int p_nVideoSystem, int p_nWidth, int p_nHeight);

private:
    int switchPointLight(bool p_bOpen);

    SonyBlockCommands m_objCommands;
    bool m_bPointLightSwitching;
};

namespace CV7500_TOOL {
void printIntArray(int* p_pValues, int p_nCount);
void printArray(char* p_pBytes, int p_nCount);
}  // namespace CV7500_TOOL

#endif
