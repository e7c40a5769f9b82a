#include "sensor/modules/SonyBlockCommands.h"

#include <cstdio>
#include <vector>

#include "sensor/core/ISensorController.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyViscaLink.h"

const SonyBlockCommands::Profile SonyBlockCommands::kCH3310 = {3, 29, 2, 32, 9, 13, 3, true, false, 52};
const SonyBlockCommands::Profile SonyBlockCommands::kCV7500 = {5, 27, 4, 48, 10, 15, 2, false, true, 58};
const SonyBlockCommands::Profile SonyBlockCommands::kEH4300 = {5, 27, 4, 48, 9, 15, 3, true, false, 56};

namespace {

// The per cent of a level: the smallest one that the per cent's own set
// turns back into that level (its level is per cent * top / 100, rounded
// down, and no top is above 100).
int percentOf(int p_nLevel, int p_nTop)
{
    return (p_nLevel * 100 + p_nTop - 1) / p_nTop;
}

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

typedef SonyBlockCommands::Rule Rule;
typedef SonyBlockCommands::Profile Profile;
// Short names for the rule table below.
const int V = SonyBlockCommands::kValue;
const int SW = SonyBlockCommands::kSwitch;
const int HI = SonyBlockCommands::kHigh;
const int LO = SonyBlockCommands::kLow;
const int SC = SonyBlockCommands::kScaled;

constexpr unsigned openAt(std::initializer_list<int> p_values)
{
    unsigned mask = 0;
    for (int value : p_values) {
        mask |= 1u << value;
    }
    return mask;
}

}  // namespace

// check, range, profile top, name, gate id and its open values, frame body, scale
const Rule SonyBlockCommands::kSharpness = {
    Rule::kRangeFirst, 0, 100, nullptr, "p_Sharpness", 0, 0, 5, {0x42, 0, 0, 0, SC}, 15};
const Rule SonyBlockCommands::kLowLightChromaSuppress = {
    Rule::kRangeFirst, 0, 3, nullptr, "p_nLowLightChromaSuppress", 0, 0, 2, {0x5F, V}, 0};
const Rule SonyBlockCommands::kGamma = {Rule::kRangeFirst, 0, 5, nullptr, "p_nGamma", 0, 0, 2, {0x5B, V}, 0};
const Rule SonyBlockCommands::kNoiseReduction = {Rule::kRangeFirst, 0, 5, nullptr, "p_nNR", 0, 0, 2, {0x53, V}, 0};
const Rule SonyBlockCommands::kHR = {Rule::kRangeFirst, 0, 1, nullptr, nullptr, 0, 0, 2, {0x52, SW}, 0};
const Rule SonyBlockCommands::kThreshold = {
    Rule::kRangeFirst, 0, 28, nullptr, "p_nThreshold", 0, 0, 5, {0x21, 0, 0, HI, LO}, 0};
const Rule SonyBlockCommands::kStillImage = {Rule::kRangeFirst, 0, 1, nullptr, nullptr, 0, 0, 2, {0x62, SW}, 0};
const Rule SonyBlockCommands::kShutter = {
    Rule::kRangeFirst, 0, 21, nullptr, "p_nShutter", 10, openAt({1, 2}), 5, {0x4A, 0, 0, HI, LO}, 0};
const Rule SonyBlockCommands::kGain = {
    Rule::kRangeFirst, 0, 15, nullptr, "p_nGain", 10, openAt({1}), 5, {0x4C, 0, 0, HI, LO}, 0};
const Rule SonyBlockCommands::kGainLimit = {
    Rule::kRangeFirst, 4, 15, nullptr, "p_nGainLimit", 10, openAt({0}), 2, {0x2C, V}, 0};
const Rule SonyBlockCommands::kAutoSlowShutter = {
    Rule::kRangeFirst, 0, 1, nullptr, nullptr, 10, openAt({0}), 2, {0x5A, SW}, 0};
const Rule SonyBlockCommands::kAEResponse = {
    Rule::kRangeFirst, 1, 0, &Profile::aeResponseMax, "p_nAEResponse", 10, openAt({0}), 2, {0x5D, V}, 0};
const Rule SonyBlockCommands::kBackLight = {
    Rule::kRangeFirst, 0, 1, nullptr, nullptr, 10, openAt({0}), 2, {0x33, SW}, 0};
const Rule SonyBlockCommands::kRGain = {
    Rule::kRangeFirst, 0, 255, nullptr, "p_nRGain", 23, openAt({6}), 5, {0x43, 0, 0, HI, LO}, 0};
const Rule SonyBlockCommands::kBGain = {
    Rule::kRangeFirst, 0, 255, nullptr, "p_nBGain", 23, openAt({6}), 5, {0x44, 0, 0, HI, LO}, 0};
const Rule SonyBlockCommands::kIRCorrection = {Rule::kRangeFirst, 0, 1, nullptr, nullptr, 0, 0, 2, {0x11, V}, 0};
const Rule SonyBlockCommands::kDZoom = {Rule::kRangeFirst, 0, 1, nullptr, nullptr, 0, 0, 2, {0x06, SW}, 0};
const Rule SonyBlockCommands::kFocusNearLimit = {
    Rule::kRangeFirst, 1, 0, &Profile::focusNearLimitMax, "p_nFocusNearLimit", 0, 0, 5, {0x28, V, 0, 0, 0}, 0};
const Rule SonyBlockCommands::kOnePushTrigger = {Rule::kNoRange, 0, 0, nullptr, nullptr, 0, 0, 2, {0x18, 0x01}, 0};
const Rule SonyBlockCommands::kSaturation = {
    Rule::kRangeFirst, 0, 100, nullptr, "p_nSaturation", 0, 0, 5, {0x49, 0, 0, 0, SC}, 14};
const Rule SonyBlockCommands::kHue = {Rule::kRangeFirst, 0, 100, nullptr, "p_nHue", 0, 0, 5, {0x4F, 0, 0, 0, SC}, 14};
const Rule SonyBlockCommands::kHighSensitivity = {Rule::kRangeFirst, 0, 1, nullptr, nullptr, 0, 0, 2, {0x5E, SW}, 0};
const Rule SonyBlockCommands::kIrisUp = {Rule::kNoRange, 0, 0, nullptr, nullptr, 0, 0, 2, {0x0B, 0x02}, 0};
const Rule SonyBlockCommands::kIrisDown = {Rule::kNoRange, 0, 0, nullptr, nullptr, 0, 0, 2, {0x0B, 0x03}, 0};
const Rule SonyBlockCommands::kFocusUp = {Rule::kNoRange, 0, 0, nullptr, nullptr, 0, 0, 2, {0x08, 0x03}, 0};
const Rule SonyBlockCommands::kFocusDown = {Rule::kNoRange, 0, 0, nullptr, nullptr, 0, 0, 2, {0x08, 0x02}, 0};
const Rule SonyBlockCommands::kDefog = {
    Rule::kRangeFirst, 2, 3, nullptr, "p_nDefog", 10, openAt({0}), 3, {0x37, V, 0}, 0};

SonyBlockCommands::SonyBlockCommands(ISensorController& p_controller, SensorCache* p_pUserCache,
                                     SensorCache* p_pLastCache, const Profile& p_profile,
                                     const std::atomic<bool>& p_bApplyingFile)
    : m_controller(p_controller),
      m_pUserCache(p_pUserCache),
      m_pLastCache(p_pLastCache),
      m_profile(p_profile),
      m_bApplyingFile(p_bApplyingFile),
      m_nLastExposalMode(0),
      m_bOutOfRange(false)
{
}

int SonyBlockCommands::lastExposalMode() const
{
    return m_nLastExposalMode;
}

int SonyBlockCommands::getDNStatus(int& p_nState, int p_nTries, bool p_bOutOfRangePause)
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x01);
    char reply[4] = {0, 0, 0, 0};
    bool answered = false;
    for (int attempt = 0; attempt < p_nTries && !answered; ++attempt) {
        answered = m_controller.getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 4) != 0 &&
                   SonyViscaLink::isInquiryReply(reply, 4);
        if (!answered && attempt == 0 && p_nTries > 1) {
            std::printf("get day night status second\n");
        }
    }
    if (!answered) {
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
    if (p_bOutOfRangePause) {
        SensorWait::wait(DrovelTime(3, 0));
    }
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
    return send(p_body.begin(), static_cast<int>(p_body.size()));
}

int SonyBlockCommands::send(const int* p_pBody, int p_nLength)
{
    const std::string frame = SonyViscaLink::commandFrame(p_pBody, p_nLength);
    return m_controller.setParameterValue(frame.data(), static_cast<int>(frame.size())) != 0 ? 1 : 0;
}

int SonyBlockCommands::apply(const Rule& p_rule, int p_nValue)
{
    const int top = p_rule.top != nullptr ? m_profile.*(p_rule.top) : p_rule.high;
    if (p_rule.check == Rule::kRangeFirst && !inRange(p_nValue, p_rule.low, top, p_rule.name)) {
        return 0;
    }
    if (p_rule.gateId != 0) {
        bool open = false;
        if (gate(p_rule.gateId, p_rule.open, open) == 0) {
            return 0;
        }
        if (!open) {
            return 1;
        }
    }
    int body[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < p_rule.length; ++i) {
        switch (p_rule.body[i]) {
        case kValue:
            body[i] = p_nValue;
            break;
        case kSwitch:
            body[i] = switchByte(p_nValue);
            break;
        case kHigh:
            body[i] = high(p_nValue);
            break;
        case kLow:
            body[i] = low(p_nValue);
            break;
        case kScaled:
            body[i] = p_nValue * p_rule.scale / 100;
            break;
        default:
            body[i] = p_rule.body[i];
        }
    }
    return send(body, p_rule.length);
}

bool SonyBlockCommands::inRange(int p_nValue, int p_nLow, int p_nHigh, const char* p_szName)
{
    if (p_nValue >= p_nLow && p_nValue <= p_nHigh) {
        return true;
    }
    m_bOutOfRange = true;
    if (p_szName != nullptr) {
        m_controller.ErrorPrintf("%s(%d) is out of range", p_szName, p_nValue);
    }
    return false;
}

int SonyBlockCommands::sendKept(int p_nId, int p_nValue, const Rule* p_pRule, Handler p_handler)
{
    m_bOutOfRange = false;
    if ((p_pRule != nullptr ? apply(*p_pRule, p_nValue) : (this->*p_handler)(p_nValue)) != 0) {
        return 1;
    }
    if (!m_bOutOfRange) {
        return 0;
    }
    m_bOutOfRange = false;
    m_controller.ErrorPrintf("kept value (%d,%d) out of range, not sent", p_nId, p_nValue);
    return 1;
}

int SonyBlockCommands::cached(int p_nId, int& p_nValue)
{
    return m_controller.getParameter(p_nId, p_nValue);
}

int SonyBlockCommands::gate(int p_nId, std::initializer_list<int> p_allowed, bool& p_bOpen)
{
    return gate(p_nId, openAt(p_allowed), p_bOpen);
}

int SonyBlockCommands::gate(int p_nId, unsigned p_nOpen, bool& p_bOpen)
{
    int value = 0;
    if (cached(p_nId, value) == 0) {
        return 0;
    }
    p_bOpen = value >= 0 && value < 32 && ((p_nOpen >> value) & 1u) != 0;
    return 1;
}

// One-frame settings.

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

int SonyBlockCommands::setStabilizer(int p_nValue)
{
    if (p_nValue != 0 && p_nValue != 2 && p_nValue != 3) {
        m_controller.ErrorPrintf("p_nStabilizer(%d) is out of range", p_nValue);
        return 0;
    }
    return send({0x34, p_nValue});
}

int SonyBlockCommands::setWDMode(int p_nValue)
{
    if (m_profile.gatedWideDynamic) {
        static const int kModes[] = {0x03, 0x02, 0x06};
        if (!inRange(p_nValue, 1, 3, nullptr)) {
            return 0;
        }
        bool open = false;
        if (gate(10, {0}, open) == 0) {
            return 0;
        }
        return open ? send({0x3D, kModes[p_nValue - 1]}) : 1;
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

    // One setting re-applied from the cache: a rule, or a handler of its own.
    struct Step {
        int id;
        const Rule* rule;
        Handler handler;
    };
    static const Step kAutomatic[] = {{15, &kGainLimit, nullptr},
                                      {16, &kAutoSlowShutter, nullptr},
                                      {17, nullptr, &SonyBlockCommands::setExpComp},
                                      {22, &kBackLight, nullptr},
                                      {18, &kAEResponse, nullptr}};
    static const Step kAutomaticNoBackLight[] = {{15, &kGainLimit, nullptr},
                                                 {16, &kAutoSlowShutter, nullptr},
                                                 {17, nullptr, &SonyBlockCommands::setExpComp},
                                                 {18, &kAEResponse, nullptr}};
    static const Step kManual[] = {{11, &kShutter, nullptr},
                                   {12, nullptr, &SonyBlockCommands::setIris},
                                   {14, &kGain, nullptr}};
    static const Step kShutterPriority[] = {{11, &kShutter, nullptr},
                                            {17, nullptr, &SonyBlockCommands::setExpComp}};
    static const Step kIrisPriority[] = {{12, nullptr, &SonyBlockCommands::setIris},
                                         {17, nullptr, &SonyBlockCommands::setExpComp}};
    static const Step kBright[] = {{13, nullptr, &SonyBlockCommands::setBright}};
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
        const Step& step = plan.steps[i];
        if (sendKept(step.id, values[i], step.rule, step.handler) == 0) {
            return 0;
        }
    }
    return 1;
}

int SonyBlockCommands::setIris(int p_nValue)
{
    if (p_nValue != 0 && !(p_nValue >= m_profile.irisLowest && p_nValue <= 17)) {
        m_controller.ErrorPrintf("p_nIri(%d) is out of range", p_nValue);
        m_bOutOfRange = true;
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
    if (open) {
        const int bright = p_nValue == 0 ? 0 : p_nValue + m_profile.brightOffset;
        if (send({0x4D, 0, 0, high(bright), low(bright)}) == 0) {
            return 0;
        }
    }
    // The bright in per cent (50) writes this state too: it follows the
    // level, sent or kept, so that a start applying both does not put an
    // older level back.
    m_controller.followValue(50, percentOf(p_nValue, m_profile.brightMax));
    return 1;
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
    if (open) {
        if (p_nValue == -1) {
            return send({0x3E, 0x03});
        }
        int present = 0;
        if (cached(17, present) == 0) {
            return 0;
        }
        if (send({0x3E, 0x02}) == 0 || send({0x4E, 0, 0, 0, p_nValue}) == 0) {
            return 0;
        }
    }
    // The brightness in per cent writes this level too: it follows the
    // level, sent or kept (the compensation off has no per cent).
    if (p_nValue >= 0) {
        m_controller.followValue(m_profile.brightnessId, percentOf(p_nValue, 14));
    }
    return 1;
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
    return sendKept(20, x, nullptr, &SonyBlockCommands::setSpotAE_X) != 0
               ? sendKept(21, y, nullptr, &SonyBlockCommands::setSpotAE_Y)
               : 0;
}

int SonyBlockCommands::setSpotAE_X(int p_nValue)
{
    return spotFrame(0, p_nValue);
}

int SonyBlockCommands::setSpotAE_Y(int p_nValue)
{
    return spotFrame(1, p_nValue);
}

int SonyBlockCommands::spotFrame(int p_nField, int p_nValue)
{
    static const char* const kNames[2] = {"p_nX", "p_nY"};
    if (!inRange(p_nValue, 0, 15, kNames[p_nField])) {
        return 0;
    }
    int position[2] = {0, 0};
    position[p_nField] = p_nValue;
    if (cached(p_nField == 0 ? 21 : 20, position[1 - p_nField]) == 0) {
        return 0;
    }
    bool open = false;
    if (gate(19, {1}, open) == 0) {
        return 0;
    }
    return open ? send({0x29, 0, position[0], 0, position[1]}) : 1;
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
        return sendKept(24, red, &kRGain, nullptr) != 0 ? sendKept(25, blue, &kBGain, nullptr) : 0;
    }
    if (p_nValue == 4) {
        return send({0x10, 0x05});
    }
    return 1;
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
        return sendKept(32, autoMode, nullptr, &SonyBlockCommands::setFocusAutoMode) != 0
                   ? sendKept(33, sensitivity, nullptr, &SonyBlockCommands::setAF_Sensitivity)
                   : 0;
    }
    if (p_nValue == 3) {
        return apply(kOnePushTrigger, 0);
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
    return sendKept(45, movement, nullptr, &SonyBlockCommands::setLensMovement) != 0
               ? sendKept(46, interval, nullptr, &SonyBlockCommands::setLensInterval)
               : 0;
}

int SonyBlockCommands::setAF_Sensitivity(int p_nValue)
{
    if (!inRange(p_nValue, 1, 2, nullptr)) {
        return 0;
    }
    bool open = false;
    if (gate(30, {1}, open) == 0) {
        return 0;
    }
    if (!open) {
        return 1;
    }
    return send({0x58, p_nValue == 1 ? 0x02 : 0x03});
}

int SonyBlockCommands::setLensMovement(int p_nValue)
{
    return lensFrame(0, p_nValue);
}

int SonyBlockCommands::setLensInterval(int p_nValue)
{
    return lensFrame(1, p_nValue);
}

int SonyBlockCommands::lensFrame(int p_nField, int p_nValue)
{
    static const char* const kNames[2] = {"p_nMovement", "p_nInterval"};
    if (!inRange(p_nValue, 0, 255, kNames[p_nField])) {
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
    int pair[2] = {0, 0};
    pair[p_nField] = p_nValue;
    if (cached(p_nField == 0 ? 46 : 45, pair[1 - p_nField]) == 0) {
        return 0;
    }
    return send({0x27, high(pair[0]), low(pair[0]), high(pair[1]), low(pair[1])});
}

// The wide-dynamic frame 81 01 04 2D d s b w 0p 0q 00 00 FF.

int SonyBlockCommands::wideDynamicFrame(int p_nField, int p_nValue)
{
    static const Field kFields[5] = {{38, 0, 2, "p_nDisplay"},
                                     {39, 0, 2, "p_nSens"},
                                     {40, 0, 3, "p_nBintens"},
                                     {41, 0, 2, "p_nWintens"},
                                     {44, 1, 150, "p_nShortTimeExp"}};
    static const int kDisplay[] = {0x00, 0x02, 0x03};
    int v[5];
    if (frameFields(kFields, 5, p_nField, p_nValue, v) == 0) {
        return 0;
    }
    // Every set of the frame sends the display as its code, the cached one
    // as well as a new one.
    if (!inRange(v[0], 0, 2, "p_nDisplay")) {
        return 0;
    }
    v[0] = kDisplay[v[0]];
    return send({0x2D, v[0], v[1], v[2], v[3], high(v[4]), low(v[4]), 0, 0});
}

int SonyBlockCommands::setDisplay(int p_nValue)
{
    return wideDynamicFrame(0, p_nValue);
}

int SonyBlockCommands::setSens(int p_nValue)
{
    return wideDynamicFrame(1, p_nValue);
}

int SonyBlockCommands::setBintens(int p_nValue)
{
    return wideDynamicFrame(2, p_nValue);
}

int SonyBlockCommands::setWintens(int p_nValue)
{
    return wideDynamicFrame(3, p_nValue);
}

int SonyBlockCommands::setShortTimeExp(int p_nValue)
{
    return wideDynamicFrame(4, p_nValue);
}

// The CV7500's frame 81 01 04 2D 00 L C K 00 00 00 00 FF.

int SonyBlockCommands::compensFrame(int p_nField, int p_nValue)
{
    static const Field kFields[3] = {{44, 0, 6, "p_nBrightLevel"}, {40, 0, 3, "p_nBrightCompens"},
                                     {39, 0, 2, "p_nCompensLevel"}};
    int v[3];
    return frameFields(kFields, 3, p_nField, p_nValue, v) != 0 ? send({0x2D, 0, v[0], v[1], v[2], 0, 0, 0, 0}) : 0;
}

int SonyBlockCommands::frameFields(const Field* p_pFields, int p_nCount, int p_nField, int p_nValue, int* p_pValues)
{
    for (int i = 0; i < p_nCount; ++i) {
        if (i != p_nField && cached(p_pFields[i].id, p_pValues[i]) == 0) {
            return 0;
        }
    }
    const Field& field = p_pFields[p_nField];
    if (!inRange(p_nValue, field.low, field.high, field.name)) {
        return 0;
    }
    p_pValues[p_nField] = p_nValue;
    return 1;
}

int SonyBlockCommands::setBrightLevel(int p_nValue)
{
    return compensFrame(0, p_nValue);
}

int SonyBlockCommands::setBrightCompens(int p_nValue)
{
    return compensFrame(1, p_nValue);
}

int SonyBlockCommands::setCompensLevel(int p_nValue)
{
    return compensFrame(2, p_nValue);
}

// Brightness through the other handlers.

bool SonyBlockCommands::levelComesWithFile(int p_nLevelId, int p_nPercentId, int p_nPercent)
{
    // A host's set between two pairs of the file, of another per cent than
    // the file's, goes out as any other.
    int percent = 0;
    return m_bApplyingFile.load() && m_pUserCache->isIdExist(p_nLevelId) != 0 &&
           m_pUserCache->getSensorValue(p_nPercentId, percent) != 0 && percent == p_nPercent;
}

int SonyBlockCommands::setBrightRemoteSensor2(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100, "p_nBright")) {
        return 0;
    }
    // A stored file's bright (13) is the level its per cent was saved for:
    // applied before it, it has put the module there.
    if (levelComesWithFile(13, 50, p_nValue)) {
        return 1;
    }
    const int bright = p_nValue * m_profile.brightMax / 100;
    if (setBright(bright) == 0) {
        m_controller.ErrorPrintf("setBright(%d) failed", bright);
        return 0;
    }
    m_controller.followValue(13, bright);
    return 1;
}

int SonyBlockCommands::setBrightness(int p_nValue)
{
    if (!inRange(p_nValue, 0, 100, "p_nBright")) {
        return 0;
    }
    // A stored file's compensation (17) is the level its per cent was saved
    // for, or off: applied before it, it has put the module there.
    if (levelComesWithFile(17, m_profile.brightnessId, p_nValue)) {
        return 1;
    }
    // The per cent the cache holds, sent again while the compensation is
    // off: the module holds what the cache says, off.
    int level = 0;
    int held = 0;
    if (cached(17, level) != 0 && level == -1 && m_pLastCache->getSensorValue(m_profile.brightnessId, held) != 0 &&
        held == p_nValue) {
        return 1;
    }
    const int compensation = p_nValue * 14 / 100;
    if (setExpComp(compensation) == 0) {
        m_controller.ErrorPrintf("setBright(%d) failed", compensation);
        return 0;
    }
    // The level is the compensation's: the bright (13) keeps its own.
    m_controller.followValue(17, compensation);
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

// The iris steps through the controller's own slots.

int SonyBlockCommands::IrisUpSlot(int)
{
    return m_controller.IrisUp();
}

int SonyBlockCommands::IrisDownSlot(int)
{
    return m_controller.IrisDown();
}
