#ifndef SENSOR_MODULES_DROVELISPSENSECONTROLLER_H
#define SENSOR_MODULES_DROVELISPSENSECONTROLLER_H

#include "sensor/core/ISensorController.h"

// The camera's own image sensor path (module ids 4, 5 and 6): exposure,
// white balance, colour, noise reduction and wide dynamic range are settings
// of the image pipeline, reached through the auto-exposure/white-balance
// library. No serial port, no frames.
class DrovelISPSenseController : public ISensorController {
public:
    explicit DrovelISPSenseController(int p_nModuleId);
    ~DrovelISPSenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int getDNStatusFromSensor(int& p_nState) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;
    int getCurrentGain(int& p_nGain) override;
    int updateHDRMode(int p_nMode) override;

    // Bit fields of a settings word, bits p_nBitA to p_nBitB inclusive (in
    // either order); 0 when a bit number lies outside 0 to 31.
    int getAppointValue(int p_nWord, int& p_nValue, int p_nBitA, int p_nBitB);
    int modifyAppointValue(int& p_nWord, int p_nValue, int p_nBitA, int p_nBitB);

    int setBrightness(int p_nValue);
    int setSaturation(int p_nValue);
    int setContrast(int p_nValue);
    int setGainMode(int p_nValue);
    int setMaxGain(int p_nValue);
    int setFixedGain(int p_nValue);
    int setShutterMode(int p_nValue);
    int setMaxShutterTime(int p_nValue);
    int setFixedShutterTime(int p_nValue);
    int setDayToNightTransition(int p_nValue);
    int setNightToDayTransition(int p_nValue);
    int setSharpness(int p_nValue);
    int setNightColor(int p_nValue);
    int setIrisSpeed(int p_nValue);
    int setAutoIris(int p_nValue);
    int setPowerFrequency(int p_nValue);
    int setHighlightHold(int p_nValue);
    int setPhotometryArea(int p_nValue);
    int setWBmode(int p_nValue);
    int setWBmanual(int p_nValue);
    int setRedGain(int p_nValue);
    int setBlueGain(int p_nValue);
    int setMirrorMode(int p_nValue);
    int setHDRMode(int p_nMode);
    int setHDRRunMode(int p_nValue);
    int setNRMode(int p_nMode);
    int setNRControl(int p_nValue);
    int setNRManual(int p_nValue);
    int setNRAuto(int p_nValue);
    int setDoorMode(int p_nMode);

    int getBrightness(int& p_nValue);
    int getSaturation(int& p_nValue);
    int getContrast(int& p_nValue);
    int getGainMode(int& p_nValue);
    int getMaxGain(int& p_nValue);
    int getFixedGain(int& p_nValue);
    int getShutterMode(int& p_nValue);
    int getMaxShutterTime(int& p_nValue);
    int getFixedShutterTime(int& p_nValue);
    int getDayToNightTransition(int& p_nValue);
    int getNightToDayTransition(int& p_nValue);
    int getSharpness(int& p_nValue);
    int getNightColor(int& p_nValue);
    int getIrisSpeed(int& p_nValue);
    int getAutoIris(int& p_nValue);
    int getPowerFrequency(int& p_nValue);
    int getHighlightHold(int& p_nValue);
    int getPhotometryArea(int& p_nValue);
    int getWBmode(int& p_nValue);
    int getWBmanual(int& p_nValue);
    int getRedGain(int& p_nValue);
    int getBlueGain(int& p_nValue);
    int getMirrorMode(int& p_nValue);
    int getHDRMode(int& p_nMode);
    int getHDRRunMode(int& p_nValue);
    int getNRMode(int& p_nValue);
    int getNRControl(int& p_nValue);
    int getNRManual(int& p_nValue);
    int getNRAuto(int& p_nValue);
    int getDoorMode(int& p_nValue);
    // Id 37: the temporal noise filter's level, which the filter mode (62)
    // follows.
    int setTNFLevel(int p_nLevel);
    // Id 35: the manual level, kept unsent in noise reduction mode 2.
    int setNRManualLevel(int p_nValue);

protected:
    const std::vector<KeptGate>& keptGates() const override;

private:
    // Puts p_nValue into bits p_nLow to p_nHigh of p_nWord and hands the
    // whole word to p_setter, holding the controller mutex throughout.
    int writeWordField(int& p_nWord, int p_nValue, int p_nLow, int p_nHigh, int (*p_setter)(int));
    // Refreshes p_nWord from p_getter and reads bits p_nLow to p_nHigh.
    int readWordField(int& p_nWord, int& p_nValue, int p_nLow, int p_nHigh, int (*p_getter)());

    int m_nHDRAbility;
    int m_nWBCtrl;
    int m_nHDRCtrl;
    int m_nNR;
    int m_nAutoIris;
    int m_nPowerFrequency;
};

#endif
