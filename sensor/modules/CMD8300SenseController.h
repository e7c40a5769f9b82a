#ifndef SENSOR_MODULES_CMD8300SENSECONTROLLER_H
#define SENSOR_MODULES_CMD8300SENSECONTROLLER_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/ViscaGetRow.h"
#include "sensor/modules/ViscaModule.h"
#include "sensor/modules/ViscaSetRow.h"

// Controller of the CMD8300 VISCA camera block (module 25): picture,
// exposure, white balance, zoom and focus settings, the block's own
// day/night switching with its two thresholds, and the start-up script that
// follows the video system. Its ids (from 1) and frames are its own, so it
// keeps its own table on the family base; its exchange accepts only
// 90 41 FF or 90 42 FF and traces every command to the error log.
class CMD8300SenseController : public ViscaModule<ISensorController> {
public:
    static const int kModuleId = 25;

    CMD8300SenseController();
    ~CMD8300SenseController() noexcept(false) override;

    int updateSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int enterAutoMode() override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setDayNightMode(int p_nMode) override;
    // The shutter, iris, bright and gain wait for the exposure modes that
    // take them, the red and blue gains for the manual white balance.
    const std::vector<KeptGate>& keptGates() const override;
    int getDayNightMode(int& p_nMode) override;
    int getDNStatusFromSensor(int& p_nState) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    void doDependOnThread() override;

    int openUART();
    int closeUART();
    int setGainValue();

    // Parameter operations with logic of their own.
    int setMirror(int p_nValue);
    int setExposalMode(int p_nMode);
    int setInfrared(int p_nValue);
    int setFocusNearLimit(int p_nValue);
    int setNtoDSensitivity(int p_nValue) { return setThreshold(0, p_nValue); }
    int setDtoNSensitivity(int p_nValue) { return setThreshold(1, p_nValue); }
    // The settings that are their row's rule.
    int setSaturation(int p_nValue) { return rowRule(1, p_nValue); }
    int setContrast(int p_nValue) { return rowRule(2, p_nValue); }
    int setSharpness(int p_nValue) { return rowRule(3, p_nValue); }
    int setGamma(int p_nValue) { return rowRule(4, p_nValue); }
    int setNoiseReductionMode(int p_nValue) { return rowRule(5, p_nValue); }
    int setNRMode(int p_nValue) { return rowRule(6, p_nValue); }
    int setDeFog(int p_nValue) { return rowRule(7, p_nValue); }
    int setStillImage(int p_nValue) { return rowRule(9, p_nValue); }
    int setShutter(int p_nValue) { return rowRule(11, p_nValue); }
    int setIris(int p_nValue) { return rowRule(12, p_nValue); }
    int setBright(int p_nValue) { return rowRule(13, p_nValue); }
    int setGain(int p_nValue) { return rowRule(14, p_nValue); }
    int setMaxGain(int p_nValue) { return rowRule(15, p_nValue); }
    int setAutoSlowShutter(int p_nValue) { return rowRule(16, p_nValue); }
    int setBackLight(int p_nValue) { return rowRule(17, p_nValue); }
    int setWBMode(int p_nMode) { return rowRule(18, p_nMode); }
    int setRedGain(int p_nValue) { return rowRule(19, p_nValue); }
    int setBlueGain(int p_nValue) { return rowRule(20, p_nValue); }
    int setWDRMode(int p_nValue) { return rowRule(23, p_nValue); }
    int setHighlightHold(int p_nValue) { return rowRule(24, p_nValue); }
    int setBrightness(int p_nValue) { return rowRule(25, p_nValue); }
    int setDZoom(int p_nValue) { return rowRule(26, p_nValue); }
    int setAF_Sensitivity(int p_nValue) { return rowRule(29, p_nValue); }
    int setAutoNoiseReduction(int p_nValue) { return rowRule(65, p_nValue); }
    int setManualNoiseReduction(int p_nValue) { return rowRule(66, p_nValue); }

    int getNtoDThreshold() const;
    int getDtoNThreshold() const;

protected:
    // A second's pause, then 81 01 04 19 03 FF and the block's 20 s restart.
    int restartModule() override;

private:
    typedef ViscaRule Rule;

    typedef ViscaSetRow<CMD8300SenseController> SetRow;
    typedef ViscaGetRow<CMD8300SenseController> GetRow;

    // A day/night threshold, item 0 night-to-day (5-116), 1 day-to-night
    // (15-126): kept at least 10 apart from the other, stored once the block
    // acknowledged it.
    int setThreshold(int p_nItem, int p_nValue);
    // First frame, 1 s, then the second twice (the repeat only after an
    // acknowledged copy); an IR board takes the light board frame instead.
    int switchPicture(int p_nLightValue, const std::string& p_strFirst, const std::string& p_strSecond);

    // The rule of the row of p_nId applied to p_nValue.
    int rowRule(int p_nId, int p_nValue);

    static const SetRow kSetRows[];
    static const GetRow kGetRows[];

    int m_nNtoDSensitivity;
    int m_nDtoNSensitivity;
    std::string m_strUartDevice;
    std::string m_strUartParam;
};

#endif
