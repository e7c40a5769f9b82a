#include "sensor/modules/CMD8300SenseController.h"

#include <algorithm>
#include <cstdio>

#include "sensor/core/IdManager.h"
#include "sensor/core/SensorWait.h"
#include "technic/FirmwarePath.h"
#include "technic/SystemCommand.h"

namespace {

const int kCommandTimeout = 30;
const char kStartScript[] = "/mnt/mtd/code/config_file/sensorInit.sh";
const char kPalScript[] = "/mnt/mtd/hd1/system/modules/sensor/cmd8300/cmd8300_PAL.sh";
const char kNtscScript[] = "/mnt/mtd/hd1/system/modules/sensor/cmd8300/cmd8300_NTSC.sh";

const ViscaModuleProfile kProfile = {
    "CMD8300SenseController", ViscaExchange::StrictAckTraced, true, 8, true, 0x08, 0x06, 0, 1,
};

// Exposure modes (id 10) and white balance mode (id 18) the guarded settings wait for.
const unsigned kShutterModes = ViscaRule::bits({1, 2});
const unsigned kIrisModes = ViscaRule::bits({1, 3});
const unsigned kBrightModes = ViscaRule::bits({1, 4});
const unsigned kGainModes = ViscaRule::bits({1});
const unsigned kManualBalance = ViscaRule::bits({5});

}  // namespace

// Shutter, iris, bright and gain go as two nibbles: the same bytes as a
// plain value up to 15, and a frame the block can read above it. The noise
// reduction levels (65, 66) go in one byte: values that do not fit one, or
// that would read as the frame's end, are refused. Both write the block's
// one noise reduction level (53): each set leaves the other at its value.
const CMD8300SenseController::SetRow CMD8300SenseController::kSetRows[] = {
    {1, nullptr, "setSaturation", Rule::kError, {{}, {"setSaturation", 0, 100}, {Rule::kLastByte, 0xA1, 15, 100}}},
    {2, nullptr, "setContrast", Rule::kFailed, {{}, {"setContrast", 0, 100}, {Rule::kLastByte, 0xA2, 15, 100}}},
    {3, nullptr, "setSharpness", Rule::kError, {{}, {"setSharpness", 0, 100}, {Rule::kLastByte, 0x42, 15, 100}}},
    {4, nullptr, "setGamma", Rule::kError, {{}, {"setGamma", 0, 5}, {Rule::kValue, 0x5B}}},
    {5, nullptr, "setNoiseReductionMode failed", Rule::kWhole, {}},
    {6, nullptr, "setNRMode", Rule::kFailed, {{}, {"setNRMode", 0, 1}, {Rule::kValue, 0xA5}}},
    {7, nullptr, "setDeFog", Rule::kError, {{}, {"setDeFog", 0, 100}, {Rule::kValue, 0xA3, 15, 100}}},
    {8, &CMD8300SenseController::setMirror, "setMirror", Rule::kError, {}},
    {9, nullptr, "setStillImage", Rule::kError, {{}, {"setStillImage", 2, 3}, {Rule::kValue, 0x62}}},
    {10, &CMD8300SenseController::setExposalMode, "setExposalMode", Rule::kError, {}},
    {11, nullptr, "setShutter", Rule::kError, {{10, kShutterModes}, {"setShutter", 0, 21}, {Rule::kNibbles, 0x4A}}},
    {12, nullptr, "setIris", Rule::kError, {{10, kIrisModes}, {"setIris", 0, 13}, {Rule::kNibbles, 0x4B}}},
    {13, nullptr, "setBright", Rule::kError,
     {{10, kBrightModes}, {"setBright", 5, 31, Rule::kIsOutOfRange, Rule::bits({0})}, {Rule::kNibbles, 0x4D}}},
    {14, nullptr, "setGain", Rule::kError, {{10, kGainModes}, {"setGain", 0, 15}, {Rule::kNibbles, 0x4C}}},
    {15, nullptr, "setMaxGain", Rule::kError, {{}, {"setMaxGain", 4, 15}, {Rule::kValue, 0x2C}}},
    {16, nullptr, "setAutoSlowShutter", Rule::kError, {{}, {"setAutoSlowShutter", 2, 3}, {Rule::kValue, 0x5A}}},
    {17, nullptr, "setBackLight", Rule::kError, {{}, {"setBackLight", 2, 3}, {Rule::kValue, 0x33}}},
    {18, nullptr, "setWBMode", Rule::kError,
     {{}, {"setWBMode", 0, 5, Rule::kOutOfRange, Rule::bits({8, 9})}, {Rule::kValue, 0x35}}},
    {19, nullptr, "setRedGain", Rule::kFailed,
     {{18, kManualBalance}, {"setRedGain", 0, 255, Rule::kOutOfRange}, {Rule::kNibbles, 0x43}}},
    {20, nullptr, "setBlueGain", Rule::kFailed,
     {{18, kManualBalance}, {"setBlueGain", 0, 255, Rule::kOutOfRange}, {Rule::kNibbles, 0x44}}},
    {21, &CMD8300SenseController::setInfrared, "setInfrared", Rule::kFailed, {}},
    {22, &CMD8300SenseController::setDayNightMode, "setDayNightMode", Rule::kError, {}},
    {23, nullptr, "setWDRMode", Rule::kError, {{}, {"setWDRMode", 2, 3}, {Rule::kValue, 0x3D}}},
    {24, nullptr, "setHighlightHold", Rule::kError, {{}, {"setHighlightHold", 0, 1}, {Rule::kValue, 0xA6}}},
    {25, nullptr, "setBrightness", Rule::kError,
     {{}, {"setBrightness", 0, 100}, {Rule::kLastByte, 0xA4, 14, 100, 1}}},
    {26, nullptr, "setDZoom", Rule::kError, {{}, {"setDZoom", 2, 3}, {Rule::kValue, 0x06}}},
    {27, &CMD8300SenseController::setFocusMode, "setFocusMode", Rule::kError, {}},
    {28, nullptr, "OnePushTrigger", Rule::kError, kOnePush},
    {29, nullptr, "setAF_Sensitivity", Rule::kError, {{}, {"setAF_Sensitivity", 1, 3}, {Rule::kValue, 0x58}}},
    {30, &CMD8300SenseController::setFocusNearLimit, "setFocusNearLimit", Rule::kError, {}},
    {31, &CMD8300SenseController::setNtoDSensitivity, "setNtoDSensitivity", Rule::kError, {}},
    {32, &CMD8300SenseController::setDtoNSensitivity, "setDtoNSensitivity", Rule::kError, {}},
    {64, &ISensorController::setPowerMode, "setPowerMode", Rule::kError, {}},
    {65, nullptr, "setNoiseReduction", Rule::kError, {{}, {"setAutoNoiseReduction", 0, 0xFE}, {Rule::kValue, 0x53}},
     66},
    {66, nullptr, "setNoiseReduction", Rule::kError, {{}, {"setManualNoiseReduction", 0, 0xFE}, {Rule::kValue, 0x53}},
     65},
};

const CMD8300SenseController::GetRow CMD8300SenseController::kGetRows[] = {
    {1, nullptr, nullptr, Rule::kError, 80},
    {2, nullptr, nullptr, Rule::kError, 27},
    {3, nullptr, nullptr, Rule::kError, 27},
    {4, nullptr, nullptr, Rule::kError, 1},
    {5, nullptr, nullptr, Rule::kError, 0},
    {6, nullptr, nullptr, Rule::kError, 0},
    {7, nullptr, nullptr, Rule::kError, 0},
    {8, nullptr, nullptr, Rule::kError, 0},
    {9, nullptr, nullptr, Rule::kError, 3},
    {10, nullptr, nullptr, Rule::kError, 0},
    {11, nullptr, nullptr, Rule::kError, 5},
    {12, nullptr, nullptr, Rule::kError, 10},
    {13, nullptr, nullptr, Rule::kError, 11},
    {14, nullptr, nullptr, Rule::kError, 0},
    {15, nullptr, nullptr, Rule::kError, 15},
    {16, nullptr, nullptr, Rule::kError, 3},
    {17, nullptr, nullptr, Rule::kError, 3},
    {18, nullptr, nullptr, Rule::kError, 0},
    {19, nullptr, nullptr, Rule::kError, 38},
    {20, nullptr, nullptr, Rule::kError, 34},
    {21, nullptr, nullptr, Rule::kError, 0},
    {22, &CMD8300SenseController::getDayNightMode, "getDayNightMode", Rule::kError, 0},
    {23, nullptr, nullptr, Rule::kError, 3},
    {24, nullptr, nullptr, Rule::kError, 0},
    {25, nullptr, nullptr, Rule::kError, 72},
    {26, nullptr, nullptr, Rule::kError, 3},
    {27, &CMD8300SenseController::getFocusMode, "getFocusMode", Rule::kError, 0},
    {29, nullptr, nullptr, Rule::kError, 2},
    {30, nullptr, nullptr, Rule::kError, 3},
    {31, nullptr, nullptr, Rule::kError, 5},
    {32, nullptr, nullptr, Rule::kError, 15},
    {64, &ISensorController::getPowerMode, "getPowerMode", Rule::kError, 0},
    {65, nullptr, nullptr, Rule::kError, 1},
    {66, nullptr, nullptr, Rule::kError, 1},
};

CMD8300SenseController::CMD8300SenseController()
    : ViscaModule<ISensorController>(kModuleId, kProfile), m_nNtoDSensitivity(5), m_nDtoNSensitivity(15)
{
    m_pIdManager->addParameterId(1, 1, 27);
    m_pIdManager->addParameterId(1, 29, 32);
    m_pIdManager->addParameterId(1, 57, 66);
    m_pIdManager->addParameterId(3, 28);
}

CMD8300SenseController::~CMD8300SenseController() noexcept(false)
{
    stopControllerThreads();
}

int CMD8300SenseController::getNtoDThreshold() const
{
    return m_nNtoDSensitivity;
}

int CMD8300SenseController::getDtoNThreshold() const
{
    return m_nDtoNSensitivity;
}

// ---- dispatch ----

int CMD8300SenseController::rowRule(int p_nId, int p_nValue)
{
    return applyRow(kSetRows, p_nId, p_nValue);
}

int CMD8300SenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    const int result = setCoreParameter(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    const SetRow* row = findRow(kSetRows, p_nId);
    return row != nullptr ? runSet(*this, *row, row->name, p_nValue) : -1;
}

int CMD8300SenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    const int result = getCoreParameter(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    const GetRow* row = findRow(kGetRows, p_nId);
    return row != nullptr ? runGet(*this, *row, row->name, row->fixed, p_nValue) : 0;
}

// ---- operations ----

int CMD8300SenseController::setMirror(int p_nValue)
{
    return setMirrorFrames("setMirror", p_nValue, m_nGeneration == 4);
}

const std::vector<ISensorController::KeptGate>& CMD8300SenseController::keptGates() const
{
    static const std::vector<KeptGate> kGates = keptGatesOf(kSetRows);
    return kGates;
}

int CMD8300SenseController::setExposalMode(int p_nMode)
{
    static const int kCodes[] = {0x00, 0x03, 0x0A, 0x0B, 0x0D};
    if (p_nMode < 0 || p_nMode > 4) {
        return outOfRange("setExposalMode", p_nMode, Rule::kIsOutOfRange);
    }
    return sendValue(0x39, kCodes[p_nMode]);
}

int CMD8300SenseController::setInfrared(int p_nValue)
{
    // Values 1 and 2 have no frames of their own: refused like any other
    // value outside the table rather than sent as a frame with FF inside.
    int first;
    int second;
    switch (p_nValue) {
    case 0: first = 0x02; second = 0x03; break;
    case 3: first = 0x03; second = 0x03; break;
    case 4: first = 0x02; second = 0x02; break;
    default: return outOfRange("setInfrared", p_nValue, Rule::kOutOfRange);
    }
    if (sendValue(0x51, first) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(1, 0));
    return sendValue(0x01, second);
}

int CMD8300SenseController::setFocusNearLimit(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 5) {
        return outOfRange("setFocusNearLimit", p_nValue, Rule::kIsOutOfRange);
    }
    if (p_nValue == 5) {
        return sendValue(0x18, 0x02);
    }
    return sendFrame(ViscaExchange::commandFrame({0x28, p_nValue, 0x00, 0x00, 0x00}));
}

int CMD8300SenseController::setThreshold(int p_nItem, int p_nValue)
{
    const bool dayToNight = p_nItem == 1;
    const int low = dayToNight ? 15 : 5;
    if (p_nValue < low || p_nValue > low + 111) {
        return outOfRange(dayToNight ? "setDtoNSensitivity" : "setNtoDSensitivity", p_nValue, Rule::kOutOfRange);
    }
    // While a stored file is applied, the other threshold is the file's: the
    // night-to-day one comes first, and a pair the host saved is never
    // refused for the value a start has not sent yet.
    // The gap holds against the other threshold a partly applied scheme's
    // file keeps as well.
    int other = dayToNight ? m_nNtoDSensitivity : m_nDtoNSensitivity;
    appliedFileValue(dayToNight ? 31 : 32, other);
    int kept = other;
    keptFileValue(dayToNight ? 31 : 32, kept);
    const int nearest = dayToNight ? std::max(other, kept) : std::min(other, kept);
    const int higher = dayToNight ? p_nValue : nearest;
    const int lower = dayToNight ? nearest : p_nValue;
    if (higher - lower < 10) {
        ErrorPrintf(dayToNight ? "p_nDtoNSensitivity(%d) - m_nNtoDSensitivity(%d) < 10"
                               : "m_nDtoNSensitivity(%d) - p_nNtoDSensitivity(%d) < 10",
                    higher, lower);
        return 0;
    }
    if (sendFrame(ViscaExchange::commandFrame({0x21, p_nItem, 0x00, (p_nValue >> 4) & 0x0F, p_nValue & 0x0F})) == 0) {
        return 0;
    }
    (dayToNight ? m_nDtoNSensitivity : m_nNtoDSensitivity) = p_nValue;
    return 1;
}

int CMD8300SenseController::setFocusMode(int p_nMode)
{
    switch (p_nMode) {
    case 1:
    case 2:
        if (sendValue(0x38, 0x02) == 0) {
            return 0;
        }
        return sendValue(0x57, p_nMode == 1 ? 0x02 : 0x00);
    case 3:
        return sendValue(0x38, 0x03);
    default:
        return outOfRange("setFocusMode", p_nMode, Rule::kIsOutOfRange);
    }
}

int CMD8300SenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 2;
    return 1;
}

int CMD8300SenseController::setGainValue()
{
    return 0;
}

void CMD8300SenseController::doDependOnThread()
{
    setGainValue();
}

// ---- day and night ----

int CMD8300SenseController::setDayNightMode(int p_nMode)
{
    std::printf("~~~~~~~~CMD8300SenseController::setDayNightMode %d\n", p_nMode);
    int stored;
    switch (p_nMode) {
    case 1: stored = 4; break;
    case 3: stored = 1; break;
    case 4: stored = 2; break;
    case 5: stored = 3; break;
    default:
        ErrorPrintf("setDayNightMode(%d) out of range", p_nMode);
        return 0;
    }
    m_nDayNightMode = stored;
    reInitDelayStartTime();
    return 1;
}

int CMD8300SenseController::getDayNightMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int CMD8300SenseController::switchPicture(int p_nLightValue, const std::string& p_strFirst,
                                          const std::string& p_strSecond)
{
    if (m_nIsInfrared != 0) {
        return lightBoard(p_nLightValue);
    }
    if (sendFrame(p_strFirst) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(1, 0));
    if (sendFrame(p_strSecond) == 0) {
        return 0;
    }
    return sendFrame(p_strSecond);
}

int CMD8300SenseController::enterAutoMode()
{
    std::printf("enter auto mode\n");
    return switchPicture(0, ViscaExchange::commandFrame({0x51, 0x02}), ViscaExchange::commandFrame({0x01, 0x03}));
}

int CMD8300SenseController::turnPictureToDay()
{
    return switchPicture(2, ViscaExchange::commandFrame({0x51, 0x02}), ViscaExchange::commandFrame({0x01, 0x02}));
}

int CMD8300SenseController::turnPictureToNight()
{
    return switchPicture(1, ViscaExchange::commandFrame({0x51, 0x03}), ViscaExchange::commandFrame({0x01, 0x03}));
}

int CMD8300SenseController::getDNStatusFromSensor(int& p_nState)
{
    int state = 0;
    if (inquireDayNight(state, "get dn failed", false) == 0) {
        return 0;
    }
    p_nState = state == 0x03 ? 1 : 0;
    return 1;
}

// ---- start-up and video system ----

int CMD8300SenseController::restartModule()
{
    static const char kRestart[] = {static_cast<char>(0x81), 0x01, 0x04, 0x19, 0x03, static_cast<char>(0xFF)};
    SensorWait::wait(DrovelTime(1, 0));
    return restartWith(kRestart, 6);
}

int CMD8300SenseController::updateSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    const char* script = p_nVideoSystem == 1 ? kPalScript : (p_nVideoSystem == 0 ? kNtscScript : nullptr);
    if (script == nullptr) {
        return 1;
    }
    const std::string command = "cp " + firmwarePath(script) + " " + firmwarePath(kStartScript) + " -rf";
    sy_system(command.c_str(), kCommandTimeout);
    return 1;
}

int CMD8300SenseController::openUART()
{
    return openPort(m_strUartDevice, m_strUartParam);
}

int CMD8300SenseController::closeUART()
{
    if (m_nUartFd >= 0 && !m_pUARTController.isNull()) {
        m_pUARTController->closePort(m_nUartFd);
    }
    return 1;
}

int CMD8300SenseController::initController(int, const ModuleConfigure& p_objModule)
{
    if (readModuleSettings(p_objModule, m_strUartDevice, m_strUartParam) == 0 || openUART() == 0) {
        return 0;
    }
    clearUartBuffer();
    return 1;
}
