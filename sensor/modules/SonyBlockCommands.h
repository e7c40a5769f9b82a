#ifndef SENSOR_MODULES_SONYBLOCKCOMMANDS_H
#define SENSOR_MODULES_SONYBLOCKCOMMANDS_H

#include <initializer_list>
#include <string>

class ISensorController;
class SensorCache;

// The parameter handlers that the Sony camera blocks (CH3310, CV7500,
// EH4300) share: each one checks its value, applies its gate on the cached
// governing parameter and sends its VISCA command through the controller's
// setParameterValue. The blocks differ only in the ranges and choices of
// their Profile. A handler returns 1 on success (a closed gate included) and
// 0 on a refused value, a missing governing id or a failed exchange.
class SonyBlockCommands {
public:
    struct Profile {
        int irisLowest;         // smallest iris value above 0
        int brightMax;          // top of the bright range
        int brightOffset;       // added to a bright value above 0
        int aeResponseMax;
        int wbModeMax;
        int focusNearLimitMax;
        int focusModeMax;       // 3 with the one-push mode, else 2
        bool autoModeBackLight; // full automatic re-applies the back light
        bool gatedWideDynamic;  // wide dynamic mode only in full automatic (1-3)
    };

    static const Profile kCH3310;
    static const Profile kCV7500;
    static const Profile kEH4300;

    SonyBlockCommands(ISensorController& p_controller, SensorCache* p_pUserCache, SensorCache* p_pLastCache,
                      const Profile& p_profile);

    int setSharpness(int p_nValue);
    int setLowLightChromaSuppress(int p_nValue);
    int setGamma(int p_nValue);
    int setNoiseReduction(int p_nValue);
    int setHR(int p_nValue);
    int setMirror(int p_nValue);
    int setThreshold(int p_nValue);
    int setStillImage(int p_nValue);
    int setExposalMode(int p_nValue);
    int setShutter(int p_nValue);
    int setIris(int p_nValue);
    int setBright(int p_nValue);
    int setGain(int p_nValue);
    int setGainLimit(int p_nValue);
    int setAutoSlowShutter(int p_nValue);
    int setExpComp(int p_nValue);
    int setAEResponse(int p_nValue);
    int setSpotAE(int p_nValue);
    int setSpotAE_X(int p_nValue);
    int setSpotAE_Y(int p_nValue);
    int setBackLight(int p_nValue);
    int setWBMode(int p_nValue);
    int setRGain(int p_nValue);
    int setBGain(int p_nValue);
    int setIRCorrection(int p_nValue);
    int setWDMode(int p_nValue);
    int setDZoom(int p_nValue);
    int setFocusMode(int p_nValue);
    int setFocusAutoMode(int p_nValue);
    int setAF_Sensitivity(int p_nValue);
    int setFocusNearLimit(int p_nValue);
    int OnePushTrigger(int p_nValue);
    // The five-field wide-dynamic frame (ids 38, 39, 40, 41, 44).
    int setDisplay(int p_nValue);
    int setSens(int p_nValue);
    int setBintens(int p_nValue);
    int setWintens(int p_nValue);
    int setShortTimeExp(int p_nValue);
    // The three-field frame of the CV7500 (ids 44, 40, 39).
    int setBrightLevel(int p_nValue);
    int setBrightCompens(int p_nValue);
    int setCompensLevel(int p_nValue);
    int setLensMovement(int p_nValue);
    int setLensInterval(int p_nValue);
    int setSaturation(int p_nValue);
    int setHue(int p_nValue);
    int setHighSensitivity(int p_nValue);
    int setBrightRemoteSensor2(int p_nValue);
    int setBrightness(int p_nValue);
    int IrisUp(int p_nValue);
    int IrisDown(int p_nValue);
    int FocusUp(int p_nValue);
    int FocusDown(int p_nValue);
    int setStabilizer(int p_nValue);
    int setDefog(int p_nValue);

    // Ids that the blocks hand to the controller's own virtual slots or to
    // the base's operations.
    int setDayNightModeSlot(int p_nValue);
    int IrisUpSlot(int p_nValue);
    int IrisDownSlot(int p_nValue);
    int setFocusModeSlot(int p_nValue);
    int setTNFMode(int p_nValue);
    int setNearLight(int p_nValue);
    int setMiddleLight(int p_nValue);
    int setFarLight(int p_nValue);
    int setPowerMode(int p_nValue);
    int setDTNTime_H(int p_nValue);
    int setDTNTime_M(int p_nValue);
    int setNTDTime_H(int p_nValue);
    int setNTDTime_M(int p_nValue);
    int getDayNightModeSlot(int& p_nValue);
    int getFocusModeSlot(int& p_nValue);
    int getTNFMode(int& p_nValue);
    int getNearLight(int& p_nValue);
    int getMiddleLight(int& p_nValue);
    int getFarLight(int& p_nValue);
    int getPowerMode(int& p_nValue);
    int getDTNTime_H(int& p_nValue);
    int getDTNTime_M(int& p_nValue);
    int getNTDTime_H(int& p_nValue);
    int getNTDTime_M(int& p_nValue);

    // The picture switch of the day/night operations: with an infrared lamp
    // board on the line its day/night frame (value 00 automatic, 01 night,
    // 02 day), otherwise the block's IR-cut filter command, 1 s, and its
    // automatic IR-cut command.
    int pictureSwitch(bool p_bLampBoard, int p_nLampValue, int p_nCutFilter, int p_nAutoCut);
    // The day/night state inquiry (81 09 04 01 FF, one exchange): 1 with
    // p_nState 0 for day (02) or 1 for night (03); 0 on a failed exchange or
    // another value.
    int getDNStatus(int& p_nState);
    // The day/night mode a block keeps for a DayNightMode value: 1 gives 4,
    // 3 gives 1, 4 gives 2, 5 gives 3; false (p_nKept untouched) for any
    // other value, which leaves the kept mode as it is.
    static bool dayNightModeOf(int p_nMode, int& p_nKept);

    int lastExposalMode() const;

private:
    int send(std::initializer_list<int> p_body);
    bool inRange(int p_nValue, int p_nLow, int p_nHigh, const char* p_szName);
    // 0 when p_nId is in neither cache; otherwise 1 with p_bOpen telling
    // whether its value is one of p_allowed.
    int gate(int p_nId, std::initializer_list<int> p_allowed, bool& p_bOpen);
    int cached(int p_nId, int& p_nValue);
    void storeBoth(int p_nId, int p_nValue);
    int wideDynamicFrame(int p_nDisplayByte, int p_nSens, int p_nBintens, int p_nWintens, int p_nShortTime);
    int compensFrame(int p_nLevel, int p_nCompens, int p_nCompensLevel);

    ISensorController& m_controller;
    SensorCache* m_pUserCache;
    SensorCache* m_pLastCache;
    const Profile& m_profile;
    int m_nLastExposalMode;
};

#endif
