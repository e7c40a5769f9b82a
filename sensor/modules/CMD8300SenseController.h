#ifndef SENSOR_MODULES_CMD8300SENSECONTROLLER_H
#define SENSOR_MODULES_CMD8300SENSECONTROLLER_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/ViscaExchange.h"

// Controller of the CMD8300 VISCA camera block (module 25): picture,
// exposure, white balance, zoom and focus settings, the block's own
// day/night switching with its two thresholds, and the start-up script that
// follows the video system. Its exchange accepts only 90 41 FF or 90 42 FF
// and traces every command to the error log.
class CMD8300SenseController : public ISensorController {
public:
    static const int kModuleId = 25;

    CMD8300SenseController();
    ~CMD8300SenseController() noexcept(false) override;

    int updateSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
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
    int initFactorySetting() override;
    void doDependOnThread() override;

    int openUART();
    int closeUART();
    int setGainValue();
    int FocusUp();
    int FocusDown();

    // Parameter operations.
    int setSaturation(int p_nValue);
    int setContrast(int p_nValue);
    int setSharpness(int p_nValue);
    int setGamma(int p_nValue);
    int setNoiseReductionMode(int p_nValue);
    int setNRMode(int p_nValue);
    int setDeFog(int p_nValue);
    int setMirror(int p_nValue);
    int setStillImage(int p_nValue);
    int setExposalMode(int p_nMode);
    int setShutter(int p_nValue);
    int setIris(int p_nValue);
    int setBright(int p_nValue);
    int setGain(int p_nValue);
    int setMaxGain(int p_nValue);
    int setAutoSlowShutter(int p_nValue);
    int setBackLight(int p_nValue);
    int setWBMode(int p_nMode);
    int setRedGain(int p_nValue);
    int setBlueGain(int p_nValue);
    int setInfrared(int p_nValue);
    int setWDRMode(int p_nValue);
    int setHighlightHold(int p_nValue);
    int setBrightness(int p_nValue);
    int setDZoom(int p_nValue);
    int OnePushTrigger();
    int setAF_Sensitivity(int p_nValue);
    int setFocusNearLimit(int p_nValue);
    int setNtoDSensitivity(int p_nValue);
    int setDtoNSensitivity(int p_nValue);
    int setAutoNoiseReduction(int p_nValue);
    int setManualNoiseReduction(int p_nValue);

    int getGeneration() const;
    int getNtoDThreshold() const;
    int getDtoNThreshold() const;

private:
    enum FailureLine {
        kError,   // "<name> error,value is %d"
        kFailed,  // "<name> failed,value is %d"
        kWhole,   // the name is the whole line
    };

    struct SetRow {
        int id;
        int (CMD8300SenseController::*operation)(int);
        const char* name;
        FailureLine line;
    };
    struct GetRow {
        int id;
        int (CMD8300SenseController::*getter)(int&);  // null: the fixed value
        int fixed;
        const char* name;
        FailureLine line;
    };

    void logFailure(const char* p_szName, FailureLine p_eLine, int p_nValue);
    int outOfRange(const char* p_szName, int p_nValue, bool p_bIs);
    int sendFrame(const std::string& p_strFrame);
    int sendValue(int p_nCategory, int p_nValue);
    // Sends the frame when the mode read from p_nModeId is one of p_modes;
    // 1 without a frame otherwise, 0 when the mode cannot be read.
    int whileModeIs(int p_nModeId, std::initializer_list<int> p_modes, bool& p_bSend);
    // First frame, 1 s, then the second twice (the repeat only after an
    // acknowledged copy); an IR board takes the light board frame instead.
    int switchPicture(int p_nLightValue, const std::string& p_strFirst, const std::string& p_strSecond);
    int dayNightModeOp(int p_nMode);
    int focusModeOp(int p_nMode);
    int onePushOp(int);

    static const SetRow kSetRows[];
    static const GetRow kGetRows[];

    ViscaExchange m_objExchange;
    int m_nNtoDSensitivity;
    int m_nDtoNSensitivity;
    int m_nGeneration;
    std::string m_strUartDevice;
    std::string m_strUartParam;
};

#endif
