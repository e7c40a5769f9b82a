#include "sensor/modules/HitachSenseController.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "sensor/core/SensorWait.h"
#include "sensor/modules/HitachiRegisterSet.h"
#include "technic/DVNew.h"
#include "technic/GlobalEnv.h"

namespace {

typedef AsciiModuleProfile Profile;
typedef AsciiRegisterModule<ISensorController>::SetRow<HitachSenseController> SetRow;

const int N = Profile::kNoAnswer;
const int kAnswers[Profile::kAnswers] = {N, 56, 36, 49, 50, N, 0, 28, 0, 2, 5, 0, 0, 5, N, 0, 68, N, N, N};

// Start-up, ids, reads, writes; the video system is the module's own.
const Profile kProfile = {
    {"HitachSenseController", 7, 2, true, false, false, "recvData @getDNbody failed", true},
    {{1, 1, 4}, {1, 6, 11}, {1, 13, 17}},
    {kAnswers, 14, 17, false, 1, 12},
    HitachiRegisterSet::kWrites,
    {},
};

const SetRow kSetRows[] = {
    {1, &HitachSenseController::setBrightness},     {2, &HitachSenseController::setSharpness},
    {3, &HitachSenseController::setSaturation},     {4, &HitachSenseController::setNightColor},
    {6, &HitachSenseController::setCameraMode},     {7, &HitachSenseController::setMaxGain},
    {8, &HitachSenseController::setWDR},            {9, &HitachSenseController::setDNSensitivity},
    {10, &HitachSenseController::setFixShutter},    {11, &HitachSenseController::setBackLight},
    {12, &HitachSenseController::setMirror},        {13, &HitachSenseController::setFocusDistance},
    {14, &HitachSenseController::setFocusMode},     {15, &HitachSenseController::setPicMode},
    {16, &HitachSenseController::setHoriSharpness}, {17, &ISensorController::setTNFMode},
};

// The video system in registers 1701 and FCC0.
struct VideoRow {
    int videoSystem;
    int height;
    int width;
    int value1701;
    int valueFCC0;
    const char* command1701;
    const char* commandFCC0;
    const char* message;
};

const VideoRow kVideoRows[] = {
    {1, 720, 1280, 0x01, 0x00, ":W170101", ":WFCC000", "_______set PAL & 1280*720"},
    {0, 960, 1280, 0xFF, 0x01, ":W1701FF", ":WFCC001", "_______set NTSC & 1280*960"},
    {0, 720, 1280, 0xFF, 0x00, ":W1701FF", ":WFCC000", "_______set NTSC & 1280*720"},
};

}  // namespace

HitachSenseController::HitachSenseController()
    : AsciiRegisterModule<ISensorController>(7, kProfile),
      m_nThirdGeneration(0),
      m_pCameraModeThread(new (__FILE_NAME__, __LINE__) GThread(bind(&HitachSenseController::threadBody, this),
                                                               "threadBody", &GThread::emptyFun, &GThread::emptyFun)),
      m_nCameraMode(-1)
{
}

HitachSenseController::~HitachSenseController() noexcept(false)
{
    stopControllerThreads();
    stopThreads();
}

void HitachSenseController::stopThreads()
{
    m_objWait.requestStop();
    m_pCameraModeThread->stop();
    stopGetDNThread();
}

int HitachSenseController::applyParameter(int p_nId, int p_nValue)
{
    return applyRow(*this, kSetRows, p_nId, p_nValue);
}

int HitachSenseController::setCameraMode(int p_nValue)
{
    // A read leaves the mode that "threadBody" re-applies alone.
    if (AsciiRegisterModule<ISensorController>::setCameraMode(p_nValue) == 0) {
        return 0;
    }
    m_nCameraMode = p_nValue;
    return 1;
}

int HitachSenseController::threadBody()
{
    {
        // One pair like a host set's: a set of the mode (or of the
        // sensitivity it reads) comes before the read of the mode or after
        // its send, never between, so the module keeps the mode last set.
        std::lock_guard<PairTurns> pair(m_objPairLock);
        const int mode = m_nCameraMode;
        cameraModeRead(mode);
        if (mode != -1) {
            setCameraMode(mode);
        }
    }
    m_objWait.wait(DrovelTime(60, 0));
    return 0;
}

void HitachSenseController::cameraModeRead(int)
{
}

int HitachSenseController::readDetail(const ModuleParameterParser& p_objDetail)
{
    std::string text;
    m_nThirdGeneration = 0;
    if (p_objDetail.getValue("isThridGeneration", text) != 0) {
        m_nThirdGeneration = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
    }
    return 1;
}

int HitachSenseController::beforePoll()
{
    return m_nIsInfrared != 0 || m_nThirdGeneration != 0 || m_pCameraModeThread->start() ? 1 : 0;
}

int HitachSenseController::NotifySensorInitComplate()
{
    return m_nThirdGeneration == 1 ? sendData(AsciiRegisterLink::kCompletionNotice) : 1;
}

int HitachSenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    if (p_nVideoSystem == 2) {
        return 1;
    }
    const VideoRow* row = nullptr;
    for (const VideoRow& candidate : kVideoRows) {
        if (row == nullptr && candidate.videoSystem == p_nVideoSystem &&
            candidate.height == p_objResolution.getVideoHeight() &&
            candidate.width == p_objResolution.getVideoWidth()) {
            row = &candidate;
        }
    }
    if (row == nullptr) {
        ErrorPrintf("setSensorVideoSystem is out of range");
        return 0;
    }
    if (GlobalEnv::getInstance()->getPrintFlag()) {
        std::printf("%s\n", row->message);
    }
    int value1701 = -1;
    if (recvData(":R170100", 2, value1701) == 0) {
        ErrorPrintf("get video system 1 failed");
        return 0;
    }
    int valueFCC0 = -1;
    if (recvData(":RFCC000", 2, valueFCC0) == 0) {
        ErrorPrintf("get video system 2 failed");
        return 0;
    }
    if (value1701 == row->value1701 && valueFCC0 == row->valueFCC0) {
        return 1;
    }
    if (GlobalEnv::getInstance()->getPrintFlag()) {
        std::printf("video system change!\n");
    }
    // All three go out even when one fails.
    const int first = sendData(row->command1701);
    const int second = sendData(row->commandFCC0);
    const int third = sendData(":WFCAC00");
    if (first == 0 || second == 0 || third == 0) {
        ErrorPrintf("Hitach setSensorVideoSystem failed");
        return 0;
    }
    SensorWait::wait(DrovelTime(m_nThirdGeneration == 1 ? 20 : 10, 0));
    drainAfterChange(true);
    return 1;
}
