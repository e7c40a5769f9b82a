#include "sensor/modules/SONYEH4300SenseController.h"

#include <cstdio>

#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyParameterRow.h"
#include "sensor/modules/SonyViscaLink.h"

namespace {

typedef SonyParameterRow<SONYEH4300SenseController> Row;
typedef SonyBlockCommands B;
typedef ISensorController S;
typedef SONYEH4300SenseController C;

// The rows beyond the family table of SonyCameraBlock, or in place of its own.
const Row kParameters[] = {
    Row::inquired(34, "setFocusNearLimit", &B::kFocusNearLimit, &C::getFocusNearLimit, "getFocusNearLimit"),
    Row::action(52, "IrisUp", &B::IrisUpSlot, Row::kNoLine),
    Row::action(53, "IrisDown", &B::IrisDownSlot, Row::kNoLine),
    Row::action(54, "FocusUp", &B::kFocusUp, Row::kNoLine),
    Row::action(55, "FocusDown", &B::kFocusDown, Row::kNoLine),
    Row::command(56, "setBrightness", &B::setBrightness, 50),
    Row::own(57, "setNearLight", &S::setNearLight, &S::getNearLight, Row::kNameAndValue, false),
    Row::own(58, "setMiddleLight", &S::setMiddleLight, &S::getMiddleLight, Row::kNoLine, false),
    Row::own(59, "setFarLight", &S::setFarLight, &S::getFarLight, Row::kNameAndValue, false),
    Row::own(60, "setDTNTime_H failed", &S::setDTNTime_H, &S::getDTNTime_H, Row::kNameOnly),
    Row::own(61, "setDTNTime_M failed", &S::setDTNTime_M, &S::getDTNTime_M, Row::kNameOnly),
    Row::own(62, "setNTDTime_H failed", &S::setNTDTime_H, &S::getNTDTime_H, Row::kNameOnly),
    Row::own(63, "setNTDTime_M failed", &S::setNTDTime_M, &S::getNTDTime_M, Row::kNameOnly),
    Row::own(64, "setPowerMode", &S::setPowerMode, &S::getPowerMode, Row::kNameAndValue, false),
    Row::own(65, "setRegion", &C::setRegionId, &C::getRegionId, Row::kNoLine),
    Row::own(66, "setMask", &C::setMaskId, nullptr, Row::kNoLine),
    Row::own(67, "showMask", &C::showMaskId, nullptr, Row::kNoLine),
    Row::own(68, "hideMask", &C::hideMaskId, nullptr, Row::kNoLine),
    Row::own(69, "clearMask", &C::clearMaskId, nullptr, Row::kNoLine),
    Row::own(70, "clearAllMask", &C::clearAllMaskId, nullptr, Row::kNoLine),
    Row::own(71, "increaseWidth", &C::increaseWidthId, nullptr, Row::kNoLine),
    Row::own(72, "decreaseWidth", &C::decreaseWidthId, nullptr, Row::kNoLine),
    Row::own(73, "increaseHight", &C::increaseHightId, nullptr, Row::kNoLine),
    Row::own(74, "decreaseHight", &C::decreaseHightId, nullptr, Row::kNoLine),
};

const SonyBlockProfile kProfile = {
    11,
    "SONYEH4300SenseController.cpp",
    "EH4300",
    "get RS232Parameter from senseParameter failed",
    SonyBlockCommands::kEH4300,
    {{1, 1, 8},
     {1, 10, 30},
     {1, 32, 34},
     {1, 38, 41},
     {1, 44, 51},
     {1, 56, 64},
     {3, 37, 37},
     {3, 52, 55},
     {4, 65, 65},
     {3, 66, 74},
     {0, 0, 0}},
    {{0, 0}},
    9,
    5,
    true,               // logsRefusedRead
    true,               // irisSteps
    "enter auto mode",  // autoModeLine
    1,                  // dayNightTries
    false,              // dayNightOutOfRangePause
    true,               // gainFailureShowsResult
    false,              // gainFailureDumpsReply
    true,               // videoChangeSetsRestartPending
    "recv time out in restart sensor",
};

}  // namespace

SONYEH4300SenseController::SONYEH4300SenseController()
    : SonyEH4300Block(kProfile, kParameters, sizeof(kParameters) / sizeof(kParameters[0]))
{
}

SONYEH4300SenseController::~SONYEH4300SenseController() noexcept(false)
{
    stopControllerThreads();
}

int SONYEH4300SenseController::FocusUp()
{
    return m_objCommands.apply(SonyBlockCommands::kFocusUp, 0);
}

int SONYEH4300SenseController::FocusDown()
{
    return m_objCommands.apply(SonyBlockCommands::kFocusDown, 0);
}

int SONYEH4300SenseController::OnePushTrigger()
{
    return m_objCommands.apply(SonyBlockCommands::kOnePushTrigger, 0);
}

int SONYEH4300SenseController::getFocusNearLimit(int& p_nValue)
{
    p_nValue = m_nIsInfrared == 1 ? 14 : 7;
    return 1;
}

int SONYEH4300SenseController::checkInterSync()
{
    char reply[5];
    // Without a reply the register state is unknown: switching it on (and
    // restarting the camera for it) would act on a module that never answered.
    if (askRegister(0x56, reply, 1, nullptr, "get sync failed") == 0) {
        return 0;
    }
    std::printf("_szRecv[3]=%d\n", static_cast<unsigned char>(reply[3]));
    return reply[3] != 0 ? 1 : openInterSync();
}

int SONYEH4300SenseController::setVideoSystem(int p_nVideoSystem)
{
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        return 1;
    }
    return writeVideoFormat(p_nVideoSystem, p_nVideoSystem == 1 ? 0x08 : 0x06);
}

int SONYEH4300SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    SensorWait::wait(DrovelTime(0, 100));
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        ErrorPrintf("unsupported video system(%d)", p_nVideoSystem);
        return 0;
    }
    char reply[5];
    if (askRegister(0x72, reply, 1, nullptr, "get videosystem failed") == 0) {
        return 0;
    }
    const int expected = p_nVideoSystem == 1 ? 8 : 6;
    return changeVideoFormat(p_nVideoSystem, expected, reply[3] == expected, reply[3]);
}

int SONYEH4300SenseController::setRegionId(int p_nRegion)
{
    return setRegion(p_nRegion);
}

int SONYEH4300SenseController::getRegionId(int& p_nValue)
{
    return getRegion(p_nValue);
}

int SONYEH4300SenseController::setMaskId(int)
{
    return setMask();
}

int SONYEH4300SenseController::showMaskId(int)
{
    return showMask();
}

int SONYEH4300SenseController::hideMaskId(int)
{
    return hideMask();
}

int SONYEH4300SenseController::clearMaskId(int)
{
    return clearMask();
}

int SONYEH4300SenseController::clearAllMaskId(int)
{
    return clearAllMask();
}

int SONYEH4300SenseController::increaseWidthId(int)
{
    return increaseWidth();
}

int SONYEH4300SenseController::decreaseWidthId(int)
{
    return decreaseWidth();
}

int SONYEH4300SenseController::increaseHightId(int)
{
    return increaseHight();
}

int SONYEH4300SenseController::decreaseHightId(int)
{
    return decreaseHight();
}
