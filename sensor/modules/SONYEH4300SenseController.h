#ifndef SENSOR_MODULES_SONYEH4300SENSECONTROLLER_H
#define SENSOR_MODULES_SONYEH4300SENSECONTROLLER_H

#include <string>

#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "sensor/modules/SonyBlockCommands.h"

// Sony EH4300 zoom camera block (module id 11): VISCA over the camera's
// serial port, with the zoom family's privacy masks as ids 65 to 74.
class SONYEH4300SenseController : public IKMZ368ZoomSensorController {
public:
    SONYEH4300SenseController();
    ~SONYEH4300SenseController() noexcept(false) override;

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

    int setVideoSystem(int p_nVideoSystem);
    int FocusUp();
    int FocusDown();
    int OnePushTrigger();
    int getFocusNearLimit(int& p_nValue);

    SonyBlockCommands& commands();
    int restartPending() const;

    // The mask operations as parameter ids (the value plays no part).
    int setRegionId(int p_nRegion);
    int getRegionId(int& p_nValue);
    int setMaskId(int p_nValue);
    int showMaskId(int p_nValue);
    int hideMaskId(int p_nValue);
    int clearMaskId(int p_nValue);
    int clearAllMaskId(int p_nValue);
    int increaseWidthId(int p_nValue);
    int decreaseWidthId(int p_nValue);
    int increaseHightId(int p_nValue);
    int decreaseHightId(int p_nValue);

private:
    SonyBlockCommands m_objCommands;
    int m_bRestartPending;
};

namespace EH4300_TOOL {
void printIntArray(int* p_pValues, int p_nCount);
void printArray(char* p_pBytes, int p_nCount);
}  // namespace EH4300_TOOL

#endif
