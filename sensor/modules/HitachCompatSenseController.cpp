#include "sensor/modules/HitachCompatSenseController.h"

#include <cstdio>

#include "technic/GlobalEnv.h"

namespace {

typedef AsciiModuleProfile Profile;
typedef HitachCompatSenseController Self;
typedef AsciiRegisterModule<ISensorController>::SetRow<Self> SetRow;

const int N = Profile::kNoAnswer;
const int kAnswers[Profile::kAnswers] = {N, 50, 50, 49, 48, N, N, 112, N, 2, 13, N, 0, 3, N, N, 50, 1, 128, 0};

const Profile::Scaled kBrightness = {0, 100, {}, nullptr, nullptr, nullptr, {{":WFD9E", 1, 5, 80}}};
const Profile::Scaled kVerticalSharpness = {0, 100, {}, nullptr, nullptr, nullptr, {{":WFBF9", 63, 100, 0}}};
const Profile::Scaled kSaturation = {0, 100, {}, nullptr, nullptr, nullptr, {{":WFC10", 255, 100, 0}}};
const Profile::Scaled kNightColor = {0, 255, {}, nullptr, nullptr, nullptr, {{":WFC11", 1, 1, 0}}};
const Profile::Scaled kHoriSharpness = {0, 100, {}, nullptr, nullptr, nullptr, {{":WFBF6", 63, 100, 0}}};
const Profile::Scaled kIrisVoltage = {112, 145, {"p_nIrisVoltage is out of range", false}, nullptr, nullptr,
                                      nullptr, {{":WFFFD", 1, 1, 0}}};
const Profile::Choice kFocusDistances = {0, 3, {}, {{":WE13900"}, {":WE139F9"}, {":WE139F8"}, {":WE139F7"}}};
const Profile::Choice kFocusModes = {0, 2, {}, {{":WFF0E09"}, {":WFF0E00"}, {":WFF0E08"}}};
const Profile::Choice kAutoIris = {0, 1, {}, {{":WFFFB00"}, {":WFFFB01"}}};

const Profile::VideoRow kVideoRows[] = {
    {1, 1280, 720, nullptr, 0, {":WFFFE00"}},
    {0, 1280, 960, nullptr, 2, {":WFFFE02"}},
    {0, 1280, 720, nullptr, 3, {":WFFFE03"}},
};

// Start-up, ids, reads, writes, video system.
const Profile kProfile = {
    {"HitachCompatSenseController", 3, 6, true, false, true, nullptr, false},
    {{1, 1, 4}, {1, 6, 7}, {1, 9, 10}, {1, 12, 14}, {1, 16, 19}, {1, 21, 21}, {3, 20, 20}, {3, 54, 55}},
    {kAnswers, 14, 21, true, 0, 12},
    {&kBrightness, nullptr, &kSaturation, &kNightColor, &kHoriSharpness, &kFocusDistances, &kFocusModes, nullptr,
     {6, 4, true, {"p_nFixShutter(%d) is out of range", false}, 0, 255, 0, nullptr}, 160, "p_nMaxGain out of range",
     false, false},
    {kVideoRows, 3, ":RFFFE00", "get video system failed", true, "video system change\n", nullptr, 3, true},
};

const SetRow kSetRows[] = {
    {1, &Self::setBrightness},     {2, &Self::setVerticalSharpness}, {3, &Self::setSaturation},
    {4, &Self::setNightColor},     {6, &Self::setCameraMode},        {7, &Self::setMaxGain},
    {9, &Self::setDNSensitivity},  {10, &Self::setFixShutter},       {12, &Self::setMirror},
    {13, &Self::setFocusDistance}, {14, &Self::setFocusMode},        {16, &Self::setHoriSharpness},
    {17, &Self::setAutoIris},      {18, &Self::setIrisVoltage},      {19, &Self::setWBMode},
    {20, &Self::setAdjustLens},    {21, &ISensorController::setTNFMode}, {54, &Self::FocusUp},
    {55, &Self::FocusDown},
};

}  // namespace

HitachCompatSenseController::HitachCompatSenseController()
    : AsciiRegisterModule<ISensorController>(14, kProfile),
      m_nSensorVersion(0)
{
}

HitachCompatSenseController::~HitachCompatSenseController() noexcept(false)
{
    stopControllerThreads();
    stopGetDNThread();
}

int HitachCompatSenseController::applyParameter(int p_nId, int p_nValue)
{
    return applyRow(*this, kSetRows, p_nId, p_nValue);
}

int HitachCompatSenseController::getVerticalSharpness(int& p_nValue)
{
    return readParameter(2, p_nValue);
}

int HitachCompatSenseController::setVerticalSharpness(int p_nValue)
{
    return writeScaled(&kVerticalSharpness, p_nValue);
}

int HitachCompatSenseController::getAutoIris(int& p_nValue)
{
    return readParameter(17, p_nValue);
}

int HitachCompatSenseController::setAutoIris(int p_nValue)
{
    return writeChoice(&kAutoIris, p_nValue);
}

int HitachCompatSenseController::getIrisVoltage(int& p_nValue)
{
    return readParameter(18, p_nValue);
}

int HitachCompatSenseController::setIrisVoltage(int p_nValue)
{
    return writeScaled(&kIrisVoltage, p_nValue);
}

int HitachCompatSenseController::getWBMode(int& p_nValue)
{
    return readParameter(19, p_nValue);
}

int HitachCompatSenseController::setAdjustLens(int)
{
    return sendData(":WE139F4");
}

int HitachCompatSenseController::FocusUp(int)
{
    return sendPair(":WFCBBAA", ":WFCBBFE");
}

int HitachCompatSenseController::FocusDown(int)
{
    // Nine characters: the module takes them as they are.
    return sendPair(":WFCBBAA9", ":WFCBBFE");
}

int HitachCompatSenseController::UpdateParameters(std::string&)
{
    return 1;
}

int HitachCompatSenseController::getDNbody()
{
    // Versions above 106 report in FFE7; older ones report in FFE6, and only
    // with an infrared board.
    if (m_nSensorVersion > 106) {
        return pollState(":RFFE700", "recvData 1@getDNbody failed", 0, 1);
    }
    if (m_nIsInfrared != 1) {
        m_nDNState = -1;
        m_objWait.wait(DrovelTime(1, 0));
        return 0;
    }
    return pollState(":RFFE600", "recvData @getDNbody failed", 0x80, 0xC0);
}

int HitachCompatSenseController::beforePoll()
{
    if (recvData(":RE1EE00", 2, m_nSensorVersion) == 0) {
        ErrorPrintf("get SensorConfigVersion failed");
        return 0;
    }
    if (GlobalEnv::getInstance()->getPrintFlag()) {
        std::printf("m_nSensorVersion=%d\n", m_nSensorVersion);
    }
    return 1;
}
