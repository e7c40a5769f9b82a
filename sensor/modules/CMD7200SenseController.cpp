#include "sensor/modules/CMD7200SenseController.h"

namespace {

typedef AsciiModuleProfile Profile;
typedef CMD7200SenseController Self;
typedef AsciiRegisterModule<ISensorController>::SetRow<Self> SetRow;

const int N = Profile::kNoAnswer;
const int kAnswers[Profile::kAnswers] = {N, 15, 76, 0, 0, 0, 1, N, 1, 0, N, N, N, N, N, N, N, N, N, N};

const Profile::Scaled kBrightness = {0, 100, {}, nullptr, nullptr, nullptr, {{":WFD9E", 255, 100, 0}}};
const Profile::Scaled kSharpness = {0, 100, {}, nullptr, nullptr, nullptr, {{":WFBF6", 63, 100, 0}}};
const Profile::Choice kFocusModes = {
    0, 2, {"setFocusMode out of range", false}, {{":WFF0E00"}, {":WFF0E08"}, {":WFF0E09"}}};
const Profile::Choice kFocusLimits = {
    1, 5, {"setFocusLimit is out of range", false}, {{":WE13900"}, {":WE139F9"}, {":WE139F8"}, {":WE139F7"}, {":WE139F4"}}};
const int kFixShutterCodes[] = {0x02, 0x07, 0x06, 0x09, 0x08, 0x0A, 0x0C, 0x0D, 0x0E, 0x0F, 0x10};

// Exposure register FCC8: [night][fixed shutter].
const char* const kExposureCommands[2][2] = {
    {":WFCC820", ":WFCC80A"},
    {":WFCC808", ":WFCC809"},
};

const Profile::VideoRow kVideoRows[] = {
    {1, 0, 0, nullptr, 1, {":WFFFE01"}},
    {0, 0, 0, nullptr, 3, {":WFFFE03"}},
};

// Start-up, ids, reads, writes, video system. The shutter code is sent only
// while the shutter mode (id 5) is 1.
const Profile kProfile = {
    {"CMD7200SenseController", 0, 1, false, false, true, "recvData 1@getDNbody failed", false},
    {{1, 1, 10}},
    {kAnswers, 7, 10, false, 0, 3},
    {&kBrightness, &kSharpness, nullptr, nullptr, nullptr, nullptr, &kFocusModes, "mirror value out of range",
     {5, 1, false, {"setFixShutter out of range", false}, 0, 10, 0, kFixShutterCodes}, 0, nullptr, false, false},
    {kVideoRows, 2, ":RFFFE00", "get video system failed", true, "video system change\n", nullptr, 5, false},
};

const SetRow kSetRows[] = {
    {1, &Self::setBrightness},  {2, &Self::setSharpness},   {3, &Self::setMirror},
    {4, &Self::setDNMode},      {5, &Self::setShutterMode}, {6, &Self::setFixShutter},
    {7, &Self::setFocusMode},   {8, &Self::setFocusLimit},  {9, &Self::setWBMode},
    {10, &ISensorController::setTNFMode},
};

}  // namespace

CMD7200SenseController::CMD7200SenseController()
    : AsciiRegisterModule<ISensorController>(kModuleId, kProfile),
      m_nNightFlag(0),
      m_nShutterMode(0)
{
}

CMD7200SenseController::~CMD7200SenseController() noexcept(false)
{
    stopControllerThreads();
    stopGetDNThread();
}

int CMD7200SenseController::getNightFlag() const
{
    return m_nNightFlag;
}

int CMD7200SenseController::getShutterMode() const
{
    return m_nShutterMode;
}

int CMD7200SenseController::applyParameter(int p_nId, int p_nValue)
{
    return applyRow(*this, kSetRows, p_nId, p_nValue);
}

int CMD7200SenseController::setDNMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 2) {
        ErrorPrintf("setDNMode is out of range");
        return 0;
    }
    const int fixedShutter = m_nShutterMode == 1 ? 1 : 0;
    if (p_nValue == 0) {
        if (sendData(kExposureCommands[0][fixedShutter]) == 0) {
            return 0;
        }
        m_nNightFlag = 0;
        return 1;
    }
    if (sendPair(kExposureCommands[1][fixedShutter], p_nValue == 1 ? ":WFFE6C0" : ":WFFE680") == 0) {
        return 0;
    }
    m_nNightFlag = 1;
    return 1;
}

int CMD7200SenseController::setShutterMode(int p_nValue)
{
    if (p_nValue < 0 || p_nValue > 1) {
        ErrorPrintf("setShutterMode out of range");
        return 0;
    }
    const int night = m_nNightFlag == 1 ? 1 : 0;
    if (sendData(kExposureCommands[night][p_nValue]) == 0) {
        return 0;
    }
    if (p_nValue == 1) {
        int fixedShutter = 0;
        if (getParameter(6, fixedShutter) == 0) {
            return 0;
        }
        // A kept shutter out of range (a file of an older version) is
        // skipped: the mode is set all the same.
        if (getFixShutterValue(fixedShutter) < 0) {
            ErrorPrintf("kept value (6,%d) out of range, not sent", fixedShutter);
        } else if (setFixShutter(fixedShutter) == 0) {
            return 0;
        }
    }
    m_nShutterMode = p_nValue;
    return 1;
}

int CMD7200SenseController::setFocusLimit(int p_nValue)
{
    return writeChoice(&kFocusLimits, p_nValue);
}
