#include "sensor/modules/SonyBlockCommands.h"

#include <cstdio>
#include <vector>

#include "sensor/core/ISensorController.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyViscaLink.h"

const SonyBlockCommands::Profile SonyBlockCommands::kCH3310 = {3, 29, 2, 32, 9, 13, 3, true, false};
const SonyBlockCommands::Profile SonyBlockCommands::kCV7500 = {5, 27, 4, 48, 10, 15, 2, false, true};
const SonyBlockCommands::Profile SonyBlockCommands::kEH4300 = {5, 27, 4, 48, 9, 15, 3, true, false};

namespace {

int switchByte(int p_nValue)
{
    return p_nValue == 1 ? 0x02 : 0x03;
}

int high(int p_nValue)
{
    return (p_nValue >> 4) & 0x0F;
}

int low(int p_nValue)
{
    return p_nValue & 0x0F;
}

const int kExposalBytes[] = {0x00, 0x03, 0x0A, 0x0B, 0x0D};

}  // namespace

SonyBlockCommands::SonyBlockCommands(ISensorController& p_controller, SensorCache* p_pUserCache,
                                     SensorCache* p_pLastCache, const Profile& p_profile)
    : m_controller(p_controller),
      m_pUserCache(p_pUserCache),
      m_pLastCache(p_pLastCache),
      m_profile(p_profile),
      m_nLastExposalMode(0)
{
}

int SonyBlockCommands::lastExposalMode() const
{
    return m_nLastExposalMode;
}

int SonyBlockCommands::getDNStatus(int& p_nState)
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x01);
    char reply[4] = {0, 0, 0, 0};
    if (m_controller.getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 4) == 0 ||
        !SonyViscaLink::isInquiryReply(reply, 4)) {
        m_controller.ErrorPrintf("get dn failed");
        return 0;
    }
    if (reply[2] == 0x02) {
        p_nState = 0;
        return 1;
    }
    if (reply[2] == 0x03) {
        p_nState = 1;
        return 1;
    }
    m_controller.ErrorPrintf("get daynight value out of range value = %d", static_cast<unsigned char>(reply[2]));
    return 0;
}

bool SonyBlockCommands::dayNightModeOf(int p_nMode, int& p_nKept)
{
    switch (p_nMode) {
    case 1:
        p_nKept = 4;
        return true;
    case 3:
        p_nKept = 1;
        return true;
    case 4:
        p_nKept = 2;
        return true;
    case 5:
        p_nKept = 3;
        return true;
    default:
        return false;
    }
}

int SonyBlockCommands::send(std::initializer_list<int> p_body)
{
    const std::string frame = SonyViscaLink::commandFrame(p_body);
    return m_controller.setParameterValue(frame.data(), static_cast<int>(frame.size())) != 0 ? 1 : 0;
}

bool SonyBlockCommands::inRange(int p_nValue, int p_nLow, int p_nHigh, const char* p_szName)
{
    if (p_nValue >= p_nLow && p_nValue <= p_nHigh) {
        return true;
    }
    if (p_szName != nullptr) {
        m_controller.ErrorPrintf("%s(%d) is out of range", p_szName, p_nValue);
    }
    return false;
}

int SonyBlockCommands::cached(int p_nId, int& p_nValue)
{
    return m_controller.getParameter(p_nId, p_nValue);
}

int SonyBlockCommands::gate(int p_nId, std::initializer_list<int> p_allowed, bool& p_bOpen)
{
    int value = 0;
    if (cached(p_nId, value) == 0) {
        return 0;
    }
    p_bOpen = false;
    for (int allowed : p_allowed) {
        if (value == allowed) {
            p_bOpen = true;
        }
    }
    return 1;
}

void SonyBlockCommands::storeBoth(int p_nId, int p_nValue)
{
    m_pUserCache->setSensorValue(p_nId, p_nValue);
    m_pLastCache->setSensorValue(p_nId, p_nValue);
}

// One-frame settings.

int SonyBlockCommands::setSharpness(int p_nValue)
{
    return inRange(p_nValue, 0, 100, "p_Sharpness") ? send({0x42, 0, 0, 0, p_nValue * 15 / 100}) : 0;
}

int SonyBlockCommands::setLowLightChromaSuppress(int p_nValue)
{
    return inRange(p_nValue, 0, 3, "p_nLowLightChromaSuppress") ? send({0x5F, p_nValue}) : 0;
}

int SonyBlockCommands::setGamma(int p_nValue)
{
    return inRange(p_nValue, 0, 5, "p_nGamma") ? send({0x5B, p_nValue}) : 0;
}

int SonyBlockCommands::setNoiseReduction(int p_nValue)
{
    return inRange(p_nValue, 0, 5, "p_nNR") ? send({0x53, p_nValue}) : 0;
}

int SonyBlockCommands::setHR(int p_nValue)
{
    return inRange(p_nValue, 0, 1, nullptr) ? send({0x52, switchByte(p_nValue)}) : 0;
}

int SonyBlockCommands::setMirror(int p_nValue)
{
    static const int kFlip[] = {0x03, 0x02, 0x02, 0x03};
    static const int kTurn[] = {0x03, 0x03, 0x02, 0x02};
    if (!inRange(p_nValue, 0, 3, "p_nMirror")) {
        return 0;
    }
    if (send({0x61, kFlip[p_nValue]}) == 0) {
        return 0;
    }
    return send({0x66, kTurn[p_nValue]});
}

int SonyBlockCommands::setThreshold(int p_nValue)
{
    return inRange(p_nValue, 0, 28, "p_nThreshold") ? send({0x21, 0, 0, high(p_nValue), low(p_nValue)}) : 0;
}

int SonyBlockCommands::setStillImage(int p_nValue)
{
    return inRange(p_nValue, 0, 1, nullptr) ? send({0x62, switchByte(p_nValue)}) : 0;
}

int SonyBlockCommands::setIRCorrection(int p_nValue)
{
    return inRange(p_nValue, 0, 1, nullptr) ? send({0x11, p_nValue}) : 0;
}

int SonyBlockCommands::setDZoom(int p_nValue)
{
    return inRange(p_nValue, 0, 1, nullptr) ? send({0x06, switchByte(p_nValue)}) : 0;
}

int SonyBlockCommands::setFocusNearLimit(int p_nValue)
{
    return inRange(p_nValue, 1, m_profile.focusNearLimitMax, "p_nFocusNearLimit") ? send({0x28, p_nValue, 0, 0, 0})
                                                                                  : 0;
}

int SonyBlockCommands::OnePushTrigger(int)
{
    return send({0x18, 0x01});
}

int SonyBlockCommands::setSaturation(int p_nValue)
{
    return inRange(p_nValue, 0, 100, "p_nSaturation") ? send({0x49, 0, 0, 0, p_nValue * 14 / 100}) : 0;
}

int SonyBlockCommands::setHue(int p_nValue)
{
    return inRange(p_nValue, 0, 100, "p_nHue") ? send({0x4F, 0, 0, 0, p_nValue * 14 / 100}) : 0;
}

int SonyBlockCommands::setHighSensitivity(int p_nValue)
{
    return inRange(p_nValue, 0, 1, nullptr) ? send({0x5E, switchByte(p_nValue)}) : 0;
}

int SonyBlockCommands::IrisUp(int)
{
    return send({0x0B, 0x02});
}

int SonyBlockCommands::IrisDown(int)
{
    return send({0x0B, 0x03});
}

int SonyBlockCommands::FocusUp(int)
{
    return send({0x08, 0x03});
}

int SonyBlockCommands::FocusDown(int)
{
    return send({0x08, 0x02});
}

int SonyBlockCommands::setStabilizer(int p_nValue)
{
    if (p_nValue != 0 && p_nValue != 2 && p_nValue != 3) {
        m_controller.ErrorPrintf("p_nStabilizer(%d) is out of range", p_nValue);
        return 0;
    }
    return send({0x34, p_nValue});
}

int SonyBlockCommands::setDefog(int p_nValue)
{
    bool open = false;
    if (gate(10, {0}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    return inRange(p_nValue, 2, 3, "p_nDefog") ? send({0x37, p_nValue, 0}) : 0;
}

int SonyBlockCommands::setWDMode(int p_nValue)
{
    if (m_profile.gatedWideDynamic) {
        static const int kModes[] = {0x03, 0x02, 0x06};
        bool open = false;
        if (gate(10, {0}, open) == 0) {
            return 0;
        }
        if (!open) {
            return 1;
        }
        return inRange(p_nValue, 1, 3, nullptr) ? send({0x3D, kModes[p_nValue - 1]}) : 0;
    }
    static const int kModes[] = {0x03, 0x02, 0x00, 0x01, 0x04};
    return inRange(p_nValue, 1, 5, nullptr) ? send({0x3D, kModes[p_nValue - 1]}) : 0;
}

// Exposure.

int SonyBlockCommands::setExposalMode(int p_nValue)
{
    if (!inRange(p_nValue, 0, 4, nullptr)) {
        return 0;
    }
    if (p_nValue == 4 && (m_nLastExposalMode == 1 || m_nLastExposalMode == 3)) {
        if (send({0x39, 0x00}) == 0) {
            m_controller.ErrorPrintf("setExposalMode failed");
            return 0;
        }
        SensorWait::wait(DrovelTime(0, 100000));
    }
    if (send({0x39, kExposalBytes[p_nValue]}) == 0) {
        return 0;
    }
    m_nLastExposalMode = p_nValue;

    typedef int (SonyBlockCommands::*Handler)(int);
    struct Step {
        int id;
        Handler handler;
    };
    static const Step kAutomatic[] = {{15, &SonyBlockCommands::setGainLimit},
                                      {16, &SonyBlockCommands::setAutoSlowShutter},
                                      {17, &SonyBlockCommands::setExpComp},
                                      {22, &SonyBlockCommands::setBackLight},
                                      {18, &SonyBlockCommands::setAEResponse}};
    static const Step kAutomaticNoBackLight[] = {{15, &SonyBlockCommands::setGainLimit},
                                                 {16, &SonyBlockCommands::setAutoSlowShutter},
                                                 {17, &SonyBlockCommands::setExpComp},
                                                 {18, &SonyBlockCommands::setAEResponse}};
    static const Step kManual[] = {{11, &SonyBlockCommands::setShutter},
                                   {12, &SonyBlockCommands::setIris},
                                   {14, &SonyBlockCommands::setGain}};
    static const Step kShutterPriority[] = {{11, &SonyBlockCommands::setShutter},
                                            {17, &SonyBlockCommands::setExpComp}};
    static const Step kIrisPriority[] = {{12, &SonyBlockCommands::setIris}, {17, &SonyBlockCommands::setExpComp}};
    static const Step kBright[] = {{13, &SonyBlockCommands::setBright}};
    struct Plan {
        const Step* steps;
        std::size_t count;
    };
    const Plan plans[5] = {
        m_profile.autoModeBackLight ? Plan{kAutomatic, 5} : Plan{kAutomaticNoBackLight, 4},
        Plan{kManual, 3},
        Plan{kShutterPriority, 2},
        Plan{kIrisPriority, 2},
        Plan{kBright, 1},
    };
    const Plan& plan = plans[p_nValue];
    std::vector<int> values(plan.count, 0);
    for (std::size_t i = 0; i < plan.count; ++i) {
        if (cached(plan.steps[i].id, values[i]) == 0) {
            return 0;
        }
    }
    for (std::size_t i = 0; i < plan.count; ++i) {
        if ((this->*plan.steps[i].handler)(values[i]) == 0) {
            return 0;
        }
    }
    return 1;
}

int SonyBlockCommands::setShutter(int p_nValue)
{
    if (!inRange(p_nValue, 0, 21, "p_nShutter")) {
        return 0;
    }
    bool open = false;
    if (gate(10, {1, 2}, open) == 0) {
        return 0;
    }
    return open ? send({0x4A, 0, 0, high(p_nValue), low(p_nValue)}) : 1;
}

int SonyBlockCommands::setIris(int p_nValue)
{
    if (p_nValue != 0 && !(p_nValue >= m_profile.irisLowest && p_nValue <= 17)) {
        m_controller.ErrorPrintf("p_nIri(%d) is out of range", p_nValue);
        return 0;
    }
    bool open = false;
    if (gate(10, {1, 3}, open) == 0) {
        return 0;
    }
    return open ? send({0x4B, 0, 0, high(p_nValue), low(p_nValue)}) : 1;
}

int SonyBlockCommands::setBright(int p_nValue)
{
    if (!inRange(p_nValue, 0, m_profile.brightMax, "p_nBright")) {
        return 0;
    }
    bool open = false;
    if (gate(10, {4}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    const int bright = p_nValue == 0 ? 0 : p_nValue + m_profile.brightOffset;
    if (send({0x4D, 0, 0, high(bright), low(bright)}) == 0) {
        return 0;
    }
    storeBoth(50, p_nValue * 100 / m_profile.brightMax);
    return 1;
}

int SonyBlockCommands::setGain(int p_nValue)
{
    if (!inRange(p_nValue, 0, 15, "p_nGain")) {
        return 0;
    }
    bool open = false;
    if (gate(10, {1}, open) == 0) {
        return 0;
    }
    return open ? send({0x4C, 0, 0, high(p_nValue), low(p_nValue)}) : 1;
}

int SonyBlockCommands::setGainLimit(int p_nValue)
{
    if (!inRange(p_nValue, 4, 15, "p_nGainLimit")) {
        return 0;
    }
    bool open = false;
    if (gate(10, {0}, open) == 0) {
        return 0;
    }
    return open ? send({0x2C, p_nValue}) : 1;
}

int SonyBlockCommands::setAutoSlowShutter(int p_nValue)
{
    bool open = false;
    if (gate(10, {0}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    return inRange(p_nValue, 0, 1, nullptr) ? send({0x5A, switchByte(p_nValue)}) : 0;
}

int SonyBlockCommands::setExpComp(int p_nValue)
{
    if (!inRange(p_nValue, -1, 14, "p_nExpComp")) {
        return 0;
    }
    bool open = false;
    if (gate(10, {0, 2, 3}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    if (p_nValue == -1) {
        return send({0x3E, 0x03});
    }
    int present = 0;
    if (cached(17, present) == 0) {
        return 0;
    }
    if (send({0x3E, 0x02}) == 0) {
        return 0;
    }
    return send({0x4E, 0, 0, 0, p_nValue});
}

int SonyBlockCommands::setAEResponse(int p_nValue)
{
    if (!inRange(p_nValue, 1, m_profile.aeResponseMax, "p_nAEResponse")) {
        return 0;
    }
    bool open = false;
    if (gate(10, {0}, open) == 0) {
        return 0;
    }
    return open ? send({0x5D, p_nValue}) : 1;
}

int SonyBlockCommands::setBackLight(int p_nValue)
{
    bool open = false;
    if (gate(10, {0}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    return inRange(p_nValue, 0, 1, nullptr) ? send({0x33, switchByte(p_nValue)}) : 0;
}

// Spot exposure.

int SonyBlockCommands::setSpotAE(int p_nValue)
{
    if (!inRange(p_nValue, 0, 1, nullptr)) {
        return 0;
    }
    if (send({0x59, switchByte(p_nValue)}) == 0) {
        return 0;
    }
    if (p_nValue == 0) {
        return 1;
    }
    int x = 0;
    int y = 0;
    if (cached(20, x) == 0 || cached(21, y) == 0) {
        return 0;
    }
    return setSpotAE_X(x) != 0 ? setSpotAE_Y(y) : 0;
}

int SonyBlockCommands::setSpotAE_X(int p_nValue)
{
    if (!inRange(p_nValue, 0, 15, "p_nX")) {
        return 0;
    }
    int y = 0;
    if (cached(21, y) == 0) {
        return 0;
    }
    bool open = false;
    if (gate(19, {1}, open) == 0) {
        return 0;
    }
    return open ? send({0x29, 0, p_nValue, 0, y}) : 1;
}

int SonyBlockCommands::setSpotAE_Y(int p_nValue)
{
    if (!inRange(p_nValue, 0, 15, "p_nY")) {
        return 0;
    }
    int x = 0;
    if (cached(20, x) == 0) {
        return 0;
    }
    bool open = false;
    if (gate(19, {1}, open) == 0) {
        return 0;
    }
    return open ? send({0x29, 0, x, 0, p_nValue}) : 1;
}

// White balance.

int SonyBlockCommands::setWBMode(int p_nValue)
{
    if (!inRange(p_nValue, 1, m_profile.wbModeMax, "p_nWBMode")) {
        return 0;
    }
    if (send({0x35, p_nValue - 1}) == 0) {
        return 0;
    }
    if (p_nValue == 6) {
        int red = 0;
        int blue = 0;
        if (cached(24, red) == 0 || cached(25, blue) == 0) {
            return 0;
        }
        return setRGain(red) != 0 ? setBGain(blue) : 0;
    }
    if (p_nValue == 4) {
        return send({0x10, 0x05});
    }
    return 1;
}

int SonyBlockCommands::setRGain(int p_nValue)
{
    if (!inRange(p_nValue, 0, 255, "p_nRGain")) {
        return 0;
    }
    bool open = false;
    if (gate(23, {6}, open) == 0) {
        return 0;
    }
    return open ? send({0x43, 0, 0, high(p_nValue), low(p_nValue)}) : 1;
}

int SonyBlockCommands::setBGain(int p_nValue)
{
    if (!inRange(p_nValue, 0, 255, "p_nBGain")) {
        return 0;
    }
    bool open = false;
    if (gate(23, {6}, open) == 0) {
        return 0;
    }
    return open ? send({0x44, 0, 0, high(p_nValue), low(p_nValue)}) : 1;
}

// Focus.

int SonyBlockCommands::setFocusMode(int p_nValue)
{
    if (!inRange(p_nValue, 1, m_profile.focusModeMax, nullptr)) {
        return 0;
    }
    if (send({0x38, p_nValue == 1 ? 0x02 : 0x03}) == 0) {
        return 0;
    }
    if (p_nValue == 1) {
        int autoMode = 0;
        int sensitivity = 0;
        if (cached(32, autoMode) == 0 || cached(33, sensitivity) == 0) {
            return 0;
        }
        return setFocusAutoMode(autoMode) != 0 ? setAF_Sensitivity(sensitivity) : 0;
    }
    if (p_nValue == 3) {
        return OnePushTrigger(0);
    }
    return 1;
}

int SonyBlockCommands::setFocusAutoMode(int p_nValue)
{
    if (!inRange(p_nValue, 0, 2, "p_nFocusAutoMode")) {
        return 0;
    }
    bool open = false;
    if (gate(30, {1}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    if (send({0x57, p_nValue}) == 0) {
        return 0;
    }
    if (p_nValue != 1) {
        return 1;
    }
    int movement = 0;
    int interval = 0;
    if (cached(45, movement) == 0 || cached(46, interval) == 0) {
        return 0;
    }
    return setLensMovement(movement) != 0 ? setLensInterval(interval) : 0;
}

int SonyBlockCommands::setAF_Sensitivity(int p_nValue)
{
    bool open = false;
    if (gate(30, {1}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    if (p_nValue == 1) {
        return send({0x58, 0x02});
    }
    if (p_nValue == 2) {
        return send({0x58, 0x03});
    }
    return 0;
}

int SonyBlockCommands::setLensMovement(int p_nValue)
{
    if (!inRange(p_nValue, 0, 255, "p_nMovement")) {
        return 0;
    }
    bool autoOpen = false;
    bool focusOpen = false;
    if (gate(32, {1}, autoOpen) == 0 || gate(30, {1}, focusOpen) == 0) {
        return 0;
    }
    if (!autoOpen || !focusOpen) {
        return 1;
    }
    int interval = 0;
    if (cached(46, interval) == 0) {
        return 0;
    }
    return send({0x27, high(p_nValue), low(p_nValue), high(interval), low(interval)});
}

int SonyBlockCommands::setLensInterval(int p_nValue)
{
    if (!inRange(p_nValue, 0, 255, "p_nInterval")) {
        return 0;
    }
    bool autoOpen = false;
    bool focusOpen = false;
    if (gate(32, {1}, autoOpen) == 0 || gate(30, {1}, focusOpen) == 0) {
        return 0;
    }
    if (!autoOpen || !focusOpen) {
        return 1;
    }
    int movement = 0;
    if (cached(45, movement) == 0) {
        return 0;
    }
    return send({0x27, high(movement), low(movement), high(p_nValue), low(p_nValue)});
}

// The wide-dynamic frame 81 01 04 2D d s b w 0p 0q 00 00 FF.

int SonyBlockCommands::wideDynamicFrame(int p_nDisplayByte, int p_nSens, int p_nBintens, int p_nWintens,
                                        int p_nShortTime)
{
    return send({0x2D, p_nDisplayByte, p_nSens, p_nBintens, p_nWintens, high(p_nShortTime), low(p_nShortTime), 0,
                 0});
}

int SonyBlockCommands::setDisplay(int p_nValue)
{
    static const int kDisplay[] = {0x00, 0x02, 0x03};
    int s = 0, b = 0, w = 0, t = 0;
    if (cached(39, s) == 0 || cached(40, b) == 0 || cached(41, w) == 0 || cached(44, t) == 0) {
        return 0;
    }
    return inRange(p_nValue, 0, 2, "p_nDisplay") ? wideDynamicFrame(kDisplay[p_nValue], s, b, w, t) : 0;
}

int SonyBlockCommands::setSens(int p_nValue)
{
    int d = 0, b = 0, w = 0, t = 0;
    if (cached(38, d) == 0 || cached(40, b) == 0 || cached(41, w) == 0 || cached(44, t) == 0) {
        return 0;
    }
    return inRange(p_nValue, 0, 2, "p_nSens") ? wideDynamicFrame(d, p_nValue, b, w, t) : 0;
}

int SonyBlockCommands::setBintens(int p_nValue)
{
    int d = 0, s = 0, w = 0, t = 0;
    if (cached(38, d) == 0 || cached(39, s) == 0 || cached(41, w) == 0 || cached(44, t) == 0) {
        return 0;
    }
    return inRange(p_nValue, 0, 3, "p_nBintens") ? wideDynamicFrame(d, s, p_nValue, w, t) : 0;
}

int SonyBlockCommands::setWintens(int p_nValue)
{
    int d = 0, s = 0, b = 0, t = 0;
    if (cached(38, d) == 0 || cached(39, s) == 0 || cached(40, b) == 0 || cached(44, t) == 0) {
        return 0;
    }
    return inRange(p_nValue, 0, 2, "p_nWintens") ? wideDynamicFrame(d, s, b, p_nValue, t) : 0;
}

int SonyBlockCommands::setShortTimeExp(int p_nValue)
{
    int d = 0, s = 0, b = 0, w = 0;
    if (cached(38, d) == 0 || cached(39, s) == 0 || cached(40, b) == 0 || cached(41, w) == 0) {
        return 0;
    }
    return inRange(p_nValue, 1, 150, "p_nShortTimeExp") ? wideDynamicFrame(d, s, b, w, p_nValue) : 0;
}

// The CV7500's frame 81 01 04 2D 00 L C K 00 00 00 00 FF.

int SonyBlockCommands::compensFrame(int p_nLevel, int p_nCompens, int p_nCompensLevel)
{
    return send({0x2D, 0, p_nLevel, p_nCompens, p_nCompensLevel, 0, 0, 0, 0});
}

int SonyBlockCommands::setBrightLevel(int p_nValue)
{
    int k = 0, c = 0;
    if (cached(39, k) == 0 || cached(40, c) == 0) {
        return 0;
    }
    return inRange(p_nValue, 0, 6, "p_nBrightLevel") ? compensFrame(p_nValue, c, k) : 0;
}

int SonyBlockCommands::setBrightCompens(int p_nValue)
{
    int k = 0, l = 0;
    if (cached(39, k) == 0 || cached(44, l) == 0) {
        return 0;
    }
    return inRange(p_nValue, 0, 3, "p_nBrightCompens") ? compensFrame(l, p_nValue, k) : 0;
}

int SonyBlockCommands::setCompensLevel(int p_nValue)
{
    int l = 0, c = 0;
    if (cached(44, l) == 0 || cached(40, c) == 0) {
        return 0;
    }
    return inRange(p_nValue, 0, 2, "p_nCompensLevel") ? compensFrame(l, c, p_nValue) : 0;
}

// Brightness through the other handlers.

int SonyBlockCommands::setBrightRemoteSensor2(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100, "p_nBright")) {
        return 0;
    }
    const int bright = p_nValue * m_profile.brightMax / 100;
    if (setBright(bright) == 0) {
        m_controller.ErrorPrintf("setBright(%d) failed", bright);
        return 0;
    }
    storeBoth(13, bright);
    return 1;
}

int SonyBlockCommands::setBrightness(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100, "p_nBright")) {
        return 0;
    }
    const int compensation = p_nValue * 14 / 100;
    if (setExpComp(compensation) == 0) {
        m_controller.ErrorPrintf("setBright(%d) failed", compensation);
        return 0;
    }
    storeBoth(13, compensation);
    return 1;
}

int SonyBlockCommands::pictureSwitch(bool p_bLampBoard, int p_nLampValue, int p_nCutFilter, int p_nAutoCut)
{
    if (p_bLampBoard) {
        const char frame[8] = {static_cast<char>(0xFE), 0x01, 0x1E, 0x02, 0x00, static_cast<char>(p_nLampValue),
                               static_cast<char>((0x01 + 0x1E + 0x02 + p_nLampValue) & 0xFF),
                               static_cast<char>(0xFF)};
        return m_controller.setParameterValue(frame, 8) != 0 ? 1 : 0;
    }
    if (send({0x01, p_nCutFilter}) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(1, 0));
    return send({0x51, p_nAutoCut});
}

// Slots of the controller and the base.

int SonyBlockCommands::setDayNightModeSlot(int p_nValue)
{
    return m_controller.setDayNightMode(p_nValue);
}

int SonyBlockCommands::IrisUpSlot(int)
{
    return m_controller.IrisUp();
}

int SonyBlockCommands::IrisDownSlot(int)
{
    return m_controller.IrisDown();
}

int SonyBlockCommands::setFocusModeSlot(int p_nValue)
{
    return m_controller.setFocusMode(p_nValue);
}

int SonyBlockCommands::setTNFMode(int p_nValue)
{
    return m_controller.setTNFMode(p_nValue);
}

int SonyBlockCommands::setNearLight(int p_nValue)
{
    return m_controller.setNearLight(p_nValue);
}

int SonyBlockCommands::setMiddleLight(int p_nValue)
{
    return m_controller.setMiddleLight(p_nValue);
}

int SonyBlockCommands::setFarLight(int p_nValue)
{
    return m_controller.setFarLight(p_nValue);
}

int SonyBlockCommands::setPowerMode(int p_nValue)
{
    return m_controller.setPowerMode(p_nValue);
}

int SonyBlockCommands::setDTNTime_H(int p_nValue)
{
    return m_controller.setDTNTime_H(p_nValue);
}

int SonyBlockCommands::setDTNTime_M(int p_nValue)
{
    return m_controller.setDTNTime_M(p_nValue);
}

int SonyBlockCommands::setNTDTime_H(int p_nValue)
{
    return m_controller.setNTDTime_H(p_nValue);
}

int SonyBlockCommands::setNTDTime_M(int p_nValue)
{
    return m_controller.setNTDTime_M(p_nValue);
}

int SonyBlockCommands::getDayNightModeSlot(int& p_nValue)
{
    return m_controller.getDayNightMode(p_nValue);
}

int SonyBlockCommands::getFocusModeSlot(int& p_nValue)
{
    return m_controller.getFocusMode(p_nValue);
}

int SonyBlockCommands::getTNFMode(int& p_nValue)
{
    return m_controller.getTNFMode(p_nValue);
}

int SonyBlockCommands::getNearLight(int& p_nValue)
{
    return m_controller.getNearLight(p_nValue);
}

int SonyBlockCommands::getMiddleLight(int& p_nValue)
{
    return m_controller.getMiddleLight(p_nValue);
}

int SonyBlockCommands::getFarLight(int& p_nValue)
{
    return m_controller.getFarLight(p_nValue);
}

int SonyBlockCommands::getPowerMode(int& p_nValue)
{
    return m_controller.getPowerMode(p_nValue);
}

int SonyBlockCommands::getDTNTime_H(int& p_nValue)
{
    return m_controller.getDTNTime_H(p_nValue);
}

int SonyBlockCommands::getDTNTime_M(int& p_nValue)
{
    return m_controller.getDTNTime_M(p_nValue);
}

int SonyBlockCommands::getNTDTime_H(int& p_nValue)
{
    return m_controller.getNTDTime_H(p_nValue);
}

int SonyBlockCommands::getNTDTime_M(int& p_nValue)
{
    return m_controller.getNTDTime_M(p_nValue);
}
