/*
 * Describes one camera model to the table-driven AsciiRegisterModule base and overrides the few
 * steps that differ. A set enters through applyParameter, which finds the id's handler in
 * kSetRows; the handlers write registers as ":W..." texts, and setParameterValue passes frames to
 * m_objLink. Reads go through readParameter to the base, apart from the region.
 */
#include "sensor/modules/SC110N_CSenseController.h"

#include "sensor/modules/HitachiRegisterSet.h"
#include "sensor/modules/ModuleValueRange.h"

namespace {

typedef AsciiModuleProfile Profile;
typedef SC110N_CSenseController Self;
typedef AsciiRegisterModule<IKMZ368ZoomSensorController>::SetRow<Self> SetRow;

const int N = Profile::kNoAnswer;
// The position in this list is what counts. A list that is too short would be filled up with 0 and
// not with N, so a slot without an answer has to be written out.
const int kAnswers[Profile::kAnswers] = {N, 56, 36, 49, 50, N, N, 28, 0, 2, 5, 0, 0, 5, N, 0, 68, 2, 8, N};

const Profile::Scaled kBrightness = {0, 100, {}, "set brightness %d\n", nullptr, ":WFDAE", {{":WFD9E", 255, 100, 0}}};
const Profile::Scaled kManualNR = {0, 15, {"p_nManualNR(%d) out of range\n", true}, nullptr, nullptr, nullptr,
                                   {{":WFF4F", 1, 1, 0}}};

const Profile::VideoRow kVideoRows[] = {
    {1, 0, 0, "_______set PAL", 0x00, {":W170100", ":WFCAC00"}},
    {0, 0, 0, "_______set NTSC", 0xFF, {":W1701FF", ":WFCAC00"}},
};

// Start-up, ids, reads, writes, video system.
const Profile kProfile = {
    {"SC110N_CSenseController", 0, 3, false, true, false, "recvData @getDNbody failed", false},
    {{1, 1, 4}, {1, 6, 11}, {1, 13, 18}, {4, 19, 19}, {3, 20, 20}, {3, 22, 29}},
    {kAnswers, 14, 0, true, 1, 12},
    {&kBrightness, &HitachiRegisterSet::kSharpness, &HitachiRegisterSet::kSaturation,
     &HitachiRegisterSet::kNightColor, &HitachiRegisterSet::kHoriSharpness, &HitachiRegisterSet::kFocusDistances,
     nullptr, nullptr, HitachiRegisterSet::kFixShutter, HitachiRegisterSet::kMaxGainLimit, "p_nMaxGain(%d) is out of range", true,
     true},
    {kVideoRows, 2, ":R170100", "get video system 1 failed", false, "video system change!\n",
     "setSensorVideoSystem failed", 20, true},
};

// Rows 20 and 22 to 29 leave the first handler null and fill the second one instead. Ids 5 and 21
// have no row.
const SetRow kSetRows[] = {
    {1, &Self::setBrightness},    {2, &Self::setSharpness},         {3, &Self::setSaturation},
    {4, &Self::setNightColor},    {6, &Self::setCameraMode},        {7, &Self::setMaxGain},
    {8, &Self::setWDR},           {9, &Self::setDNSensitivity},     {10, &Self::setFixShutter},
    {11, &Self::setBackLight},    {12, &Self::setMirror},           {13, &Self::setFocusDistance},
    {14, &Self::setFocusMode},    {15, &Self::setPicMode},          {16, &Self::setHoriSharpness},
    {17, &Self::setNRMode},       {18, &Self::setManualNR},         {19, &Self::setRegion},
    {20, nullptr, &Self::setMask}, {22, nullptr, &Self::showMask},  {23, nullptr, &Self::hideMask},
    {24, nullptr, &Self::clearMask}, {25, nullptr, &Self::clearAllMask}, {26, nullptr, &Self::increaseWidth},
    {27, nullptr, &Self::decreaseWidth}, {28, nullptr, &Self::increaseHight}, {29, nullptr, &Self::decreaseHight},
};

}  // namespace

SC110N_CSenseController::SC110N_CSenseController() : AsciiRegisterModule<IKMZ368ZoomSensorController>(23, kProfile)
{
}

SC110N_CSenseController::~SC110N_CSenseController() noexcept(false)
{
    // The threads are stopped in this body because overrides such as beforePoll and
    // setParameterValue are reached through virtual calls only until it ends.
    stopControllerThreads();
    stopGetDNThread();
}

int SC110N_CSenseController::applyParameter(int p_nId, int p_nValue)
{
    return applyRow(*this, kSetRows, p_nId, p_nValue);
}

int SC110N_CSenseController::readParameter(int p_nId, int& p_nValue)
{
    // Id 19 is the one read answered by this class's own choice of getRegion; the other ids follow
    // the base's handling.
    return p_nId == 19 ? getRegion(p_nValue) : AsciiRegisterModule::readParameter(p_nId, p_nValue);
}

int SC110N_CSenseController::setParameterValue(const char* p_pFrame, int p_nLength)
{
    // The controller is dereferenced in the send below, so a null one has to end here as a failed
    // send.
    if (m_pUARTController.isNull()) {
        return 0;
    }
    return m_objLink.sendFrame(*m_pUARTController, m_nUartFd, m_pRecvBuf, p_pFrame, p_nLength);
}

// Mode 0 takes a single write. Modes 1 to 4 take two, the second carrying the mode less one: mode
// 3 sends ":WFF4A01", then 2 to ":WFF4B". The second is not sent if the first fails.
int SC110N_CSenseController::setNRMode(int p_nValue)
{
    if (!inRange(p_nValue, 0, 4)) {
        return refuse({"p_nNRMode(%d) out of range\n", true}, p_nValue);
    }
    if (p_nValue == 0) {
        return sendData(":WFF4A00");
    }
    if (sendData(":WFF4A01") == 0 || sendValue(":WFF4B", p_nValue - 1) == 0) {
        return 0;
    }
    // Mode 4 is the manual level.
    int level = 0;
    if (p_nValue != 4) {
        return 1;
    }
    // Id 18 is the row of setManualNR, so choosing mode 4 also sends the level that getParameter
    // gives for it. The mode counts as set only if both the lookup and that write succeed.
    return getParameter(18, level) != 0 ? setManualNR(level) : 0;
}

int SC110N_CSenseController::setManualNR(int p_nValue)
{
    return writeScaled(&kManualNR, p_nValue);
}

// The raw reading is divided by 32 with the remainder dropped, so 100 gives 3 and anything from 0
// to 31 gives 0. On a failed read p_nGain keeps its old value.
int SC110N_CSenseController::getCurrentGain(int& p_nGain)
{
    int value = 0;
    if (recvData(":RFB380000", 4, value) == 0) {
        ErrorPrintf("recvData @getDNbody failed");
        return 0;
    }
    p_nGain = value / 32;
    return 1;
}

int SC110N_CSenseController::beforePoll()
{
    // Bytes left over from an earlier exchange would otherwise be taken for the start of the next
    // answer.
    clearUartBuffer();
    return 1;
}
