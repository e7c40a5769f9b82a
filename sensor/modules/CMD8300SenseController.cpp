#include "sensor/modules/CMD8300SenseController.h"

#include <cstdio>
#include <cstdlib>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/ModuleValueCheck.h"
#include "sensor/core/SensorWait.h"
#include "technic/FirmwarePath.h"
#include "technic/SystemCommand.h"

namespace {

const int kCommandTimeout = 30;
const char kStartScript[] = "/mnt/mtd/code/config_file/sensorInit.sh";
const char kPalScript[] = "/mnt/mtd/hd1/system/modules/sensor/cmd8300/cmd8300_PAL.sh";
const char kNtscScript[] = "/mnt/mtd/hd1/system/modules/sensor/cmd8300/cmd8300_NTSC.sh";

}  // namespace

const CMD8300SenseController::SetRow CMD8300SenseController::kSetRows[] = {
    {1, &CMD8300SenseController::setSaturation, "setSaturation", kError},
    {2, &CMD8300SenseController::setContrast, "setContrast", kFailed},
    {3, &CMD8300SenseController::setSharpness, "setSharpness", kError},
    {4, &CMD8300SenseController::setGamma, "setGamma", kError},
    {5, &CMD8300SenseController::setNoiseReductionMode, "setNoiseReductionMode failed", kWhole},
    {6, &CMD8300SenseController::setNRMode, "setNRMode", kFailed},
    {7, &CMD8300SenseController::setDeFog, "setDeFog", kError},
    {8, &CMD8300SenseController::setMirror, "setMirror", kError},
    {9, &CMD8300SenseController::setStillImage, "setStillImage", kError},
    {10, &CMD8300SenseController::setExposalMode, "setExposalMode", kError},
    {11, &CMD8300SenseController::setShutter, "setShutter", kError},
    {12, &CMD8300SenseController::setIris, "setIris", kError},
    {13, &CMD8300SenseController::setBright, "setBright", kError},
    {14, &CMD8300SenseController::setGain, "setGain", kError},
    {15, &CMD8300SenseController::setMaxGain, "setMaxGain", kError},
    {16, &CMD8300SenseController::setAutoSlowShutter, "setAutoSlowShutter", kError},
    {17, &CMD8300SenseController::setBackLight, "setBackLight", kError},
    {18, &CMD8300SenseController::setWBMode, "setWBMode", kError},
    {19, &CMD8300SenseController::setRedGain, "setRedGain", kFailed},
    {20, &CMD8300SenseController::setBlueGain, "setBlueGain", kFailed},
    {21, &CMD8300SenseController::setInfrared, "setInfrared", kFailed},
    {22, &CMD8300SenseController::dayNightModeOp, "setDayNightMode", kError},
    {23, &CMD8300SenseController::setWDRMode, "setWDRMode", kError},
    {24, &CMD8300SenseController::setHighlightHold, "setHighlightHold", kError},
    {25, &CMD8300SenseController::setBrightness, "setBrightness", kError},
    {26, &CMD8300SenseController::setDZoom, "setDZoom", kError},
    {27, &CMD8300SenseController::focusModeOp, "setFocusMode", kError},
    {28, &CMD8300SenseController::onePushOp, "OnePushTrigger", kError},
    {29, &CMD8300SenseController::setAF_Sensitivity, "setAF_Sensitivity", kError},
    {30, &CMD8300SenseController::setFocusNearLimit, "setFocusNearLimit", kError},
    {31, &CMD8300SenseController::setNtoDSensitivity, "setNtoDSensitivity", kError},
    {32, &CMD8300SenseController::setDtoNSensitivity, "setDtoNSensitivity", kError},
    {57, &ISensorController::setNearLight, "setNearLight", kError},
    {58, &ISensorController::setMiddleLight, nullptr, kWhole},
    {59, &ISensorController::setFarLight, "setFarLight", kError},
    {60, &ISensorController::setDTNTime_H, "setDTNTime_H failed", kWhole},
    {61, &ISensorController::setDTNTime_M, "setDTNTime_M failed", kWhole},
    {62, &ISensorController::setNTDTime_H, "setNTDTime_H failed", kWhole},
    {63, &ISensorController::setNTDTime_M, "setNTDTime_M failed", kWhole},
    {64, &ISensorController::setPowerMode, "setPowerMode", kError},
    {65, &CMD8300SenseController::setAutoNoiseReduction, "setNoiseReduction", kError},
    {66, &CMD8300SenseController::setManualNoiseReduction, "setNoiseReduction", kError},
};

const CMD8300SenseController::GetRow CMD8300SenseController::kGetRows[] = {
    {1, nullptr, 80, nullptr, kError},
    {2, nullptr, 27, nullptr, kError},
    {3, nullptr, 27, nullptr, kError},
    {4, nullptr, 1, nullptr, kError},
    {5, nullptr, 0, nullptr, kError},
    {6, nullptr, 0, nullptr, kError},
    {7, nullptr, 0, nullptr, kError},
    {8, nullptr, 0, nullptr, kError},
    {9, nullptr, 3, nullptr, kError},
    {10, nullptr, 0, nullptr, kError},
    {11, nullptr, 5, nullptr, kError},
    {12, nullptr, 10, nullptr, kError},
    {13, nullptr, 11, nullptr, kError},
    {14, nullptr, 0, nullptr, kError},
    {15, nullptr, 15, nullptr, kError},
    {16, nullptr, 3, nullptr, kError},
    {17, nullptr, 3, nullptr, kError},
    {18, nullptr, 0, nullptr, kError},
    {19, nullptr, 38, nullptr, kError},
    {20, nullptr, 34, nullptr, kError},
    {21, nullptr, 0, nullptr, kError},
    {22, &CMD8300SenseController::getDayNightMode, 0, "getDayNightMode", kError},
    {23, nullptr, 3, nullptr, kError},
    {24, nullptr, 0, nullptr, kError},
    {25, nullptr, 72, nullptr, kError},
    {26, nullptr, 3, nullptr, kError},
    {27, &CMD8300SenseController::getFocusMode, 0, "getFocusMode", kError},
    {29, nullptr, 2, nullptr, kError},
    {30, nullptr, 3, nullptr, kError},
    {31, nullptr, 5, nullptr, kError},
    {32, nullptr, 15, nullptr, kError},
    {57, &ISensorController::getNearLight, 0, "getNearLight", kError},
    {58, &ISensorController::getMiddleLight, 0, "getMiddleLight", kError},
    {59, &ISensorController::getFarLight, 0, "getFarLight", kError},
    {60, &ISensorController::getDTNTime_H, 0, "getDTNTime_H failed", kWhole},
    {61, &ISensorController::getDTNTime_M, 0, "getDTNTime_M failed", kWhole},
    {62, &ISensorController::getNTDTime_H, 0, "getNTDTime_H failed", kWhole},
    {63, &ISensorController::getNTDTime_M, 0, "getNTDTime_M failed", kWhole},
    {64, &ISensorController::getPowerMode, 0, "getPowerMode", kError},
    {65, nullptr, 1, nullptr, kError},
    {66, nullptr, 1, nullptr, kError},
};

CMD8300SenseController::CMD8300SenseController()
    : ISensorController(kModuleId),
      m_objExchange(*this, ViscaExchange::StrictAckTraced),
      m_nNtoDSensitivity(5),
      m_nDtoNSensitivity(15),
      m_nGeneration(3)
{
    m_pIdManager->addParameterId(1, 1, 27);
    m_pIdManager->addParameterId(1, 29, 32);
    m_pIdManager->addParameterId(1, 57, 66);
    m_pIdManager->addParameterId(3, 28);
    setSensorConfigVersion(0);
    setSensorConfigVersion2(1);
}

CMD8300SenseController::~CMD8300SenseController() noexcept(false)
{
    stopControllerThreads();
}

int CMD8300SenseController::getGeneration() const
{
    return m_nGeneration;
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

int CMD8300SenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    const int result = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    for (const SetRow& row : kSetRows) {
        if (row.id != p_nId) {
            continue;
        }
        if ((this->*(row.operation))(p_nValue) == 0) {
            logFailure(row.name, row.line, p_nValue);
            return 0;
        }
        SensorWait::wait(DrovelTime(0, 30000));
        return 1;
    }
    return -1;
}

int CMD8300SenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    p_nValue = 0;
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    for (const GetRow& row : kGetRows) {
        if (row.id != p_nId) {
            continue;
        }
        if (row.getter == nullptr) {
            p_nValue = row.fixed;
        } else if ((this->*(row.getter))(p_nValue) == 0) {
            logFailure(row.name, row.line, p_nValue);
            return 0;
        }
        SensorWait::wait(DrovelTime(0, 30000));
        return 1;
    }
    return 0;
}

// ---- operations ----

void CMD8300SenseController::logFailure(const char* p_szName, FailureLine p_eLine, int p_nValue)
{
    if (p_szName == nullptr) {
        return;
    }
    switch (p_eLine) {
    case kError: ErrorPrintf("%s error,value is %d", p_szName, p_nValue); break;
    case kFailed: ErrorPrintf("%s failed,value is %d", p_szName, p_nValue); break;
    case kWhole: ErrorPrintf("%s", p_szName); break;
    }
}

int CMD8300SenseController::outOfRange(const char* p_szName, int p_nValue, bool p_bIs)
{
    if (p_bIs) {
        ErrorPrintf("%s(%d) is out of range", p_szName, p_nValue);
    } else {
        ErrorPrintf("%s(%d) out of range", p_szName, p_nValue);
    }
    return 0;
}

int CMD8300SenseController::sendFrame(const std::string& p_strFrame)
{
    return setParameterValue(p_strFrame.data(), static_cast<int>(p_strFrame.size()));
}

int CMD8300SenseController::sendValue(int p_nCategory, int p_nValue)
{
    return sendFrame(ViscaExchange::commandFrame({p_nCategory, p_nValue}));
}

int CMD8300SenseController::whileModeIs(int p_nModeId, std::initializer_list<int> p_modes, bool& p_bSend)
{
    int mode = 0;
    if (getParameter(p_nModeId, mode) == 0) {
        return 0;
    }
    p_bSend = false;
    for (int wanted : p_modes) {
        p_bSend = p_bSend || mode == wanted;
    }
    return 1;
}

int CMD8300SenseController::setSaturation(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        return outOfRange("setSaturation", p_nValue, true);
    }
    return sendFrame(ViscaExchange::commandFrame({0xA1, 0x00, 0x00, 0x00, p_nValue * 15 / 100}));
}

int CMD8300SenseController::setContrast(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        return outOfRange("setContrast", p_nValue, true);
    }
    return sendFrame(ViscaExchange::commandFrame({0xA2, 0x00, 0x00, 0x00, p_nValue * 15 / 100}));
}

int CMD8300SenseController::setSharpness(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        return outOfRange("setSharpness", p_nValue, true);
    }
    return sendFrame(ViscaExchange::commandFrame({0x42, 0x00, 0x00, 0x00, p_nValue * 15 / 100}));
}

int CMD8300SenseController::setGamma(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 5) {
        return outOfRange("setGamma", p_nValue, true);
    }
    return sendValue(0x5B, p_nValue);
}

int CMD8300SenseController::setNoiseReductionMode(int)
{
    return 1;
}

int CMD8300SenseController::setNRMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 1) {
        return outOfRange("setNRMode", p_nValue, true);
    }
    return sendValue(0xA5, p_nValue);
}

int CMD8300SenseController::setDeFog(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        return outOfRange("setDeFog", p_nValue, true);
    }
    return sendValue(0xA3, p_nValue * 15 / 100);
}

int CMD8300SenseController::setMirror(int p_nValue)
{
    static const int kFrames[4][2] = {{0x03, 0x03}, {0x02, 0x03}, {0x03, 0x02}, {0x02, 0x02}};
    if (p_nValue < 0 || p_nValue > 3) {
        return outOfRange("setMirror", p_nValue, true);
    }
    const int flip = m_nGeneration == 4 ? 0x01 : 0x00;
    if (sendValue(0x61, kFrames[p_nValue][0] ^ flip) == 0) {
        return 0;
    }
    return sendValue(0x66, kFrames[p_nValue][1] ^ flip);
}

int CMD8300SenseController::setStillImage(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("setStillImage", p_nValue, true);
    }
    return sendValue(0x62, p_nValue);
}

int CMD8300SenseController::setExposalMode(int p_nMode)
{
    static const int kCodes[] = {0x00, 0x03, 0x0A, 0x0B, 0x0D};
    if (p_nMode < 0 || p_nMode > 4) {
        return outOfRange("setExposalMode", p_nMode, true);
    }
    return sendValue(0x39, kCodes[p_nMode]);
}

// Shutter, iris and gain go as two nibbles: the same bytes as a plain value
// up to 15, and a frame the block can read above it.
int CMD8300SenseController::setShutter(int p_nValue)
{
    bool send = false;
    if (whileModeIs(10, {1, 2}, send) == 0) {
        return 0;
    }
    if (!send) {
        return 1;
    }
    if (p_nValue < 0 || p_nValue > 21) {
        return outOfRange("setShutter", p_nValue, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x4A, p_nValue));
}

int CMD8300SenseController::setIris(int p_nValue)
{
    bool send = false;
    if (whileModeIs(10, {1, 3}, send) == 0) {
        return 0;
    }
    if (!send) {
        return 1;
    }
    if (p_nValue < 0 || p_nValue > 13) {
        return outOfRange("setIris", p_nValue, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x4B, p_nValue));
}

int CMD8300SenseController::setBright(int p_nValue)
{
    bool send = false;
    if (whileModeIs(10, {1, 4}, send) == 0) {
        return 0;
    }
    if (!send) {
        return 1;
    }
    if (!(p_nValue == 0 || (p_nValue >= 5 && p_nValue <= 31))) {
        return outOfRange("setBright", p_nValue, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x4D, p_nValue));
}

int CMD8300SenseController::setGain(int p_nValue)
{
    bool send = false;
    if (whileModeIs(10, {1}, send) == 0) {
        return 0;
    }
    if (!send) {
        return 1;
    }
    if (p_nValue < 0 || p_nValue > 15) {
        return outOfRange("setGain", p_nValue, true);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x4C, p_nValue));
}

int CMD8300SenseController::setMaxGain(int p_nValue)
{
    if (p_nValue < 4 || p_nValue > 15) {
        return outOfRange("setMaxGain", p_nValue, true);
    }
    return sendValue(0x2C, p_nValue);
}

int CMD8300SenseController::setAutoSlowShutter(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("setAutoSlowShutter", p_nValue, true);
    }
    return sendValue(0x5A, p_nValue);
}

int CMD8300SenseController::setBackLight(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("setBackLight", p_nValue, true);
    }
    return sendValue(0x33, p_nValue);
}

int CMD8300SenseController::setWBMode(int p_nMode)
{
    if (!((p_nMode >= 0 && p_nMode <= 5) || p_nMode == 8 || p_nMode == 9)) {
        return outOfRange("setWBMode", p_nMode, false);
    }
    return sendValue(0x35, p_nMode);
}

int CMD8300SenseController::setRedGain(int p_nValue)
{
    bool send = false;
    if (whileModeIs(18, {5}, send) == 0) {
        return 0;
    }
    if (!send) {
        return 1;
    }
    if (p_nValue < 0 || p_nValue > 255) {
        return outOfRange("setRedGain", p_nValue, false);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x43, p_nValue));
}

int CMD8300SenseController::setBlueGain(int p_nValue)
{
    bool send = false;
    if (whileModeIs(18, {5}, send) == 0) {
        return 0;
    }
    if (!send) {
        return 1;
    }
    if (p_nValue < 0 || p_nValue > 255) {
        return outOfRange("setBlueGain", p_nValue, false);
    }
    return sendFrame(ViscaExchange::nibbleFrame(0x44, p_nValue));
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
    default: return outOfRange("setInfrared", p_nValue, false);
    }
    if (sendValue(0x51, first) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(1, 0));
    return sendValue(0x01, second);
}

int CMD8300SenseController::setWDRMode(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("setWDRMode", p_nValue, true);
    }
    return sendValue(0x3D, p_nValue);
}

int CMD8300SenseController::setHighlightHold(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 1) {
        return outOfRange("setHighlightHold", p_nValue, true);
    }
    return sendValue(0xA6, p_nValue);
}

int CMD8300SenseController::setBrightness(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 100) {
        return outOfRange("setBrightness", p_nValue, true);
    }
    return sendFrame(ViscaExchange::commandFrame({0xA4, 0x00, 0x00, 0x00, p_nValue * 14 / 100 + 1}));
}

int CMD8300SenseController::setDZoom(int p_nValue)
{
    if (p_nValue < 2 || p_nValue > 3) {
        return outOfRange("setDZoom", p_nValue, true);
    }
    return sendValue(0x06, p_nValue);
}

int CMD8300SenseController::OnePushTrigger()
{
    return sendValue(0x18, 0x01);
}

int CMD8300SenseController::setAF_Sensitivity(int p_nValue)
{
    if (p_nValue < 1 || p_nValue > 3) {
        return outOfRange("setAF_Sensitivity", p_nValue, true);
    }
    return sendValue(0x58, p_nValue);
}

int CMD8300SenseController::setFocusNearLimit(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 5) {
        return outOfRange("setFocusNearLimit", p_nValue, true);
    }
    if (p_nValue == 5) {
        return sendValue(0x18, 0x02);
    }
    return sendFrame(ViscaExchange::commandFrame({0x28, p_nValue, 0x00, 0x00, 0x00}));
}

int CMD8300SenseController::setNtoDSensitivity(int p_nValue)
{
    if (p_nValue < 5 || p_nValue > 116) {
        return outOfRange("setNtoDSensitivity", p_nValue, false);
    }
    if (m_nDtoNSensitivity - p_nValue < 10) {
        ErrorPrintf("m_nDtoNSensitivity(%d) - p_nNtoDSensitivity(%d) < 10", m_nDtoNSensitivity, p_nValue);
        return 0;
    }
    if (sendFrame(ViscaExchange::nibbleFrame(0x21, p_nValue)) == 0) {
        return 0;
    }
    m_nNtoDSensitivity = p_nValue;
    return 1;
}

int CMD8300SenseController::setDtoNSensitivity(int p_nValue)
{
    if (p_nValue < 15 || p_nValue > 126) {
        return outOfRange("setDtoNSensitivity", p_nValue, false);
    }
    if (p_nValue - m_nNtoDSensitivity < 10) {
        ErrorPrintf("p_nDtoNSensitivity(%d) - m_nNtoDSensitivity(%d) < 10", p_nValue, m_nNtoDSensitivity);
        return 0;
    }
    if (sendFrame(ViscaExchange::commandFrame({0x21, 0x01, 0x00, (p_nValue >> 4) & 0x0F, p_nValue & 0x0F})) == 0) {
        return 0;
    }
    m_nDtoNSensitivity = p_nValue;
    return 1;
}

// The level goes in one byte: values that do not fit one, or that would
// read as the frame's end, are refused.
int CMD8300SenseController::setAutoNoiseReduction(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 0xFE) {
        return outOfRange("setAutoNoiseReduction", p_nValue, true);
    }
    return sendValue(0x53, p_nValue);
}

int CMD8300SenseController::setManualNoiseReduction(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 0xFE) {
        return outOfRange("setManualNoiseReduction", p_nValue, true);
    }
    return sendValue(0x53, p_nValue);
}

int CMD8300SenseController::dayNightModeOp(int p_nMode)
{
    return setDayNightMode(p_nMode);
}

int CMD8300SenseController::focusModeOp(int p_nMode)
{
    return setFocusMode(p_nMode);
}

int CMD8300SenseController::onePushOp(int)
{
    return OnePushTrigger();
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
        return outOfRange("setFocusMode", p_nMode, true);
    }
}

int CMD8300SenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 2;
    return 1;
}

int CMD8300SenseController::IrisUp()
{
    return sendValue(0x0B, 0x02);
}

int CMD8300SenseController::IrisDown()
{
    return sendValue(0x0B, 0x03);
}

int CMD8300SenseController::FocusUp()
{
    return sendValue(0x08, 0x03);
}

int CMD8300SenseController::FocusDown()
{
    return sendValue(0x08, 0x02);
}

int CMD8300SenseController::getMirrorValue(int& p_nValue)
{
    int value = 0;
    if (getParameter(8, value) == 0) {
        return 0;
    }
    p_nValue = value;
    return 1;
}

int CMD8300SenseController::UpdateParameters(std::string&)
{
    return 1;
}

int CMD8300SenseController::initFactorySetting()
{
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
        char frame[8] = {static_cast<char>(0xFE), 0x01, 0x1E, 0x02, 0x00, static_cast<char>(p_nLightValue), 0,
                         static_cast<char>(0xFF)};
        computeSum(frame, 8);
        return setParameterValue(frame, 8);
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
    const std::string inquiry = ViscaExchange::inquiryFrame({0x01});
    char reply[4] = {0, 0, 0, 0};
    if (getParameterValue(inquiry.data(), static_cast<int>(inquiry.size()), reply, 4) == 0) {
        ErrorPrintf("get dn failed");
        return 0;
    }
    const int state = static_cast<unsigned char>(reply[2]);
    if (ViscaExchange::isInquiryReply(reply, 4) && (state == 0x02 || state == 0x03)) {
        p_nState = state == 0x03 ? 1 : 0;
        return 1;
    }
    ErrorPrintf("get daynight value out of range value = %d", state);
    return 0;
}

// ---- exchange, start-up, video system ----

int CMD8300SenseController::setParameterValue(const char* p_pCommand, int p_nLength)
{
    if (m_pUARTController.isNull()) {
        return 0;
    }
    return m_objExchange.command(*m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, p_pCommand, p_nLength);
}

int CMD8300SenseController::getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply,
                                              int p_nReplyLength)
{
    if (m_pUARTController.isNull()) {
        return 0;
    }
    return m_objExchange.inquiry(*m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, p_pCommand, p_nLength,
                                 p_pReply, p_nReplyLength);
}

int CMD8300SenseController::NotifySensorInitComplate()
{
    static const char kNotice[] = {static_cast<char>(0x81), 0x09, 0x04, 0x22, static_cast<char>(0xFF)};
    const int written = m_pUARTController.isNull() ? -1 : m_pUARTController->writePort(m_nUartFd, kNotice, 5);
    if (written == 5) {
        return 1;
    }
    ErrorPrintf("send @NotifySensorInitComplate failed,nRet=%d", written);
    SensorWait::wait(DrovelTime(1, 0));
    return 0;
}

int CMD8300SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        ErrorPrintf("video system(%d) not supported", p_nVideoSystem);
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 100));
    const std::string inquiry = ViscaExchange::inquiryFrame({0x24, 0x72});
    char reply[5] = {0, 0, 0, 0, 0};
    if (getParameterValue(inquiry.data(), static_cast<int>(inquiry.size()), reply, 5) == 0 ||
        !ViscaExchange::isInquiryReply(reply, 5)) {
        ErrorPrintf("get sensor video system failed");
        return 0;
    }
    const int current = static_cast<unsigned char>(reply[3]);
    const int expected = p_nVideoSystem == 1 ? 0x08 : 0x06;
    if (current == expected) {
        std::printf("Video system not change!\n");
        return 1;
    }
    std::printf("set video system,nValue=%d,szRecv[3]=%d\n", expected, current);
    if (sendFrame(ViscaExchange::commandFrame({0x24, 0x72, 0x00, expected})) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(1, 0));
    static const char kRestart[] = {static_cast<char>(0x81), 0x01, 0x04, 0x19, 0x03, static_cast<char>(0xFF)};
    if (m_pUARTController->writePort(m_nUartFd, kRestart, 6) != 6) {
        SensorWait::wait(DrovelTime(1, 0));
        return 0;
    }
    std::printf("Restarting sensor\n");
    SensorWait::wait(DrovelTime(20, 0));
    clearUartBuffer();
    return 1;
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
    int p1 = 0;
    int p2 = 0;
    int p3 = 0;
    int p4 = 0;
    const int count = std::sscanf(m_strUartParam.c_str(), "%d,%d,%d,%d", &p1, &p2, &p3, &p4);
    if (count != 4) {
        ErrorPrintf("parse RS485 param failed,nRet=%d", count);
        return 0;
    }
    std::printf("RS485(%s) param is (%d,%d,%d,%d)\n", m_strUartDevice.c_str(), p1, p2, p3, p4);
    if (m_pUARTController.isNull() || !ModuleValueCheck::isUartDevice(m_strUartDevice)) {
        ErrorPrintf("open uart (%s) failed", m_strUartDevice.c_str());
        return 0;
    }
    m_nUartFd = m_pUARTController->openPort(m_strUartDevice.c_str());
    if (m_nUartFd < 0) {
        ErrorPrintf("open uart (%s) failed", m_strUartDevice.c_str());
        return 0;
    }
    return m_pUARTController->setPortAttributes(m_nUartFd, p1, p2, p4, p3) != 0 ? 1 : 0;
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
    std::printf("__CMD8300SenseController::init,ModuleConfigure is(%s,%s)\n", p_objModule.getDetail().c_str(),
                p_objModule.getParameters().c_str());
    m_bIsCameraModule = true;
    ModuleParameterParser detail;
    if (detail.parse(p_objModule.getDetail()) == 0) {
        ErrorPrintf("parse detail failed");
        return 0;
    }
    if (detail.getValue("RS485", m_strUartDevice) == 0) {
        ErrorPrintf("get RS232DeviceName from detail failed");
        return 0;
    }
    std::string text;
    if (detail.getValue("isInfrared", text) == 0) {
        ErrorPrintf("get isInfrared from detail failed");
        return 0;
    }
    m_nIsInfrared = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    if (detail.getValue("generation", text) == 0) {
        ErrorPrintf("get generation from detail failed");
        m_nGeneration = 0;
    } else {
        m_nGeneration = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    }
    std::printf("m_nGeneration=%d\n", m_nGeneration);
    ModuleParameterParser parameters;
    if (parameters.parse(p_objModule.getParameters()) == 0) {
        ErrorPrintf("parse senseParameter failed");
        return 0;
    }
    if (parameters.getValue("RS485", m_strUartParam) == 0) {
        ErrorPrintf("get RS232Parameter from senseParameter failed");
        return 0;
    }
    if (openUART() == 0) {
        return 0;
    }
    clearUartBuffer();
    return 1;
}
