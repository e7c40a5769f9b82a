#ifndef SENSOR_MODULES_SONYBLOCKCOMMANDS_H
#define SENSOR_MODULES_SONYBLOCKCOMMANDS_H

#include <atomic>
#include <initializer_list>
#include <string>

class ISensorController;
class SensorCache;

// The parameter settings that the Sony camera blocks (CH3310, CV7500,
// EH4300) share: each one checks its value, applies its gate on the cached
// governing parameter and sends its VISCA command through the controller's
// setParameterValue. A setting of one frame is a Rule (a row of range, gate
// and frame body, applied by apply); a setting with steps of its own is a
// handler. The blocks differ only in the ranges and choices of their
// Profile. A setting returns 1 on success (a closed gate included) and 0 on
// a refused value, a missing governing id or a failed exchange.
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
        int brightnessId;       // the brightness in per cent, the compensation's other id
    };

    enum BodyEntry {
        kValue = -1,   // the value
        kSwitch = -2,  // 02 for 1, 03 otherwise
        kHigh = -3,    // the value's high nibble
        kLow = -4,     // its low nibble
        kScaled = -5   // value * scale / 100
    };

    // A setting of one frame as a row: the values it accepts (out of range:
    // 0, logged as "<name>(%d) is out of range" when it has a name), the gate
    // on a cached governing id (closed: 1, nothing sent; id not cached: 0),
    // checked after the range, and the frame 81 01 04 body FF.
    struct Rule {
        enum Check { kNoRange, kRangeFirst };
        Check check;
        int low;
        int high;
        int Profile::*top;  // the profile's top of the range instead of high
        const char* name;
        int gateId;         // 0: no gate
        unsigned open;      // bit v set: the gate is open while the id holds v
        int length;
        int body[5];
        int scale;
    };

    static const Rule kSharpness;
    static const Rule kLowLightChromaSuppress;
    static const Rule kGamma;
    static const Rule kNoiseReduction;
    static const Rule kHR;
    static const Rule kThreshold;
    static const Rule kStillImage;
    static const Rule kShutter;
    static const Rule kGain;
    static const Rule kGainLimit;
    static const Rule kAutoSlowShutter;
    static const Rule kAEResponse;
    static const Rule kBackLight;
    static const Rule kRGain;
    static const Rule kBGain;
    static const Rule kIRCorrection;
    static const Rule kDZoom;
    static const Rule kFocusNearLimit;
    static const Rule kOnePushTrigger;
    static const Rule kSaturation;
    static const Rule kHue;
    static const Rule kHighSensitivity;
    static const Rule kIrisUp;
    static const Rule kIrisDown;
    static const Rule kFocusUp;
    static const Rule kFocusDown;
    static const Rule kDefog;

    static const Profile kCH3310;
    static const Profile kCV7500;
    static const Profile kEH4300;

    // p_bApplyingFile is on while the controller applies a stored file
    // (a start's scheme, a reset), whose entries the first cache holds.
    SonyBlockCommands(ISensorController& p_controller, SensorCache* p_pUserCache, SensorCache* p_pLastCache,
                      const Profile& p_profile, const std::atomic<bool>& p_bApplyingFile);

    // A setting of p_rule: 1 when sent or gated off, 0 when refused or failed.
    int apply(const Rule& p_rule, int p_nValue);

    int setMirror(int p_nValue);
    int setExposalMode(int p_nValue);
    int setIris(int p_nValue);
    int setBright(int p_nValue);
    int setExpComp(int p_nValue);
    int setSpotAE(int p_nValue);
    int setSpotAE_X(int p_nValue);
    int setSpotAE_Y(int p_nValue);
    int setWBMode(int p_nValue);
    int setWDMode(int p_nValue);
    int setFocusMode(int p_nValue);
    int setFocusAutoMode(int p_nValue);
    int setAF_Sensitivity(int p_nValue);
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
    int setBrightRemoteSensor2(int p_nValue);
    int setBrightness(int p_nValue);
    int setStabilizer(int p_nValue);

    // Ids 52 and 53 through the controller's own iris slots.
    int IrisUpSlot(int p_nValue);
    int IrisDownSlot(int p_nValue);

    // The picture switch of the day/night operations: with an infrared lamp
    // board on the line its day/night frame (value 00 automatic, 01 night,
    // 02 day), otherwise the block's IR-cut filter command, 1 s, and its
    // automatic IR-cut command.
    int pictureSwitch(bool p_bLampBoard, int p_nLampValue, int p_nCutFilter, int p_nAutoCut);
    // The day/night state inquiry (81 09 04 01 FF, up to p_nTries
    // exchanges): 1 with p_nState 0 for 02 or 1 for 03; 0 on failed
    // exchanges or another value (then after 3 s with p_bOutOfRangePause).
    int getDNStatus(int& p_nState, int p_nTries, bool p_bOutOfRangePause);
    // The day/night mode a block keeps for a DayNightMode value: 1 gives 4,
    // 3 gives 1, 4 gives 2, 5 gives 3; false (p_nKept untouched) for any
    // other value, which leaves the kept mode as it is.
    static bool dayNightModeOf(int p_nMode, int& p_nKept);

    int lastExposalMode() const;

private:
    int send(std::initializer_list<int> p_body);
    int send(const int* p_pBody, int p_nLength);
    bool inRange(int p_nValue, int p_nLow, int p_nHigh, const char* p_szName);
    // 0 when p_nId is in neither cache; otherwise 1 with p_bOpen telling
    // whether its value is one of p_allowed (bit v of p_nOpen set for v).
    int gate(int p_nId, std::initializer_list<int> p_allowed, bool& p_bOpen);
    int gate(int p_nId, unsigned p_nOpen, bool& p_bOpen);
    typedef int (SonyBlockCommands::*Handler)(int);
    // A kept value sent again by a mode's set, through p_pRule or else
    // p_handler: one out of its range is skipped with a line (1); a failed
    // exchange is 0.
    int sendKept(int p_nId, int p_nValue, const Rule* p_pRule, Handler p_handler);
    int cached(int p_nId, int& p_nValue);
    // True while a stored file is applied that holds p_nLevelId and this
    // per cent for p_nPercentId: the per cent then leaves the module as the
    // level put it (a file holds the two agreeing, or the level off, which
    // no per cent says).
    bool levelComesWithFile(int p_nLevelId, int p_nPercentId, int p_nPercent);
    // One field of a frame of several settings, the others taken from the
    // cache.
    struct Field {
        int id;
        int low;
        int high;
        const char* name;
    };
    // 0 when another field's id is not cached or p_nValue is out of its
    // range (logged); else p_pValues holds every field's value.
    int frameFields(const Field* p_pFields, int p_nCount, int p_nField, int p_nValue, int* p_pValues);
    // Field 0 display (its byte 00, 02 or 03), 1 sens, 2 bintens, 3 wintens, 4 short time.
    int wideDynamicFrame(int p_nField, int p_nValue);
    // Field 0 bright level, 1 bright compensation, 2 compensation level.
    int compensFrame(int p_nField, int p_nValue);
    // Field 0 x, 1 y of the spot (81 01 04 29 00 x 00 y FF).
    int spotFrame(int p_nField, int p_nValue);
    // Field 0 movement, 1 interval of the lens (81 01 04 27 pq(m) pq(i) FF).
    int lensFrame(int p_nField, int p_nValue);

    ISensorController& m_controller;
    SensorCache* m_pUserCache;
    SensorCache* m_pLastCache;
    const Profile& m_profile;
    const std::atomic<bool>& m_bApplyingFile;
    int m_nLastExposalMode;
    // Set by a range check that refuses a value (under the controller's pair
    // lock, as every setting).
    bool m_bOutOfRange;
};

#endif
