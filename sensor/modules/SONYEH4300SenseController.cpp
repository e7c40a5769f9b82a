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

const Row kParameters[] = {
    Row::command(1, "setSharpness", &B::kSharpness, 67),
    Row::command(2, "setLowLightChromaSuppress", &B::kLowLightChromaSuppress, 0),
    Row::command(3, "setGamma", &B::kGamma, 5),
    Row::command(4, "setNoiseReduction", &B::kNoiseReduction, 3),
    Row::command(5, "setHR", &B::kHR, 0),
    Row::command(6, "setMirror", &B::setMirror, 0),
    Row::command(7, "setThreshold", &B::kThreshold, 10),
    Row::command(8, "setStillImage", &B::kStillImage, 0),
    Row::command(10, "setExposalMode", &B::setExposalMode, 0),
    Row::command(11, "setShutter", &B::kShutter, 5),
    Row::command(12, "setIri", &B::setIris, 17),
    Row::command(13, "setBright", &B::setBright, 15),
    Row::command(14, "setGain", &B::kGain, 1),
    Row::command(15, "setGainLimit", &B::kGainLimit, 15),
    Row::command(16, "setAutoSlowShutter", &B::kAutoSlowShutter, 0),
    Row::command(17, "setExpComp", &B::setExpComp, -1),
    Row::command(18, "setAEResponse", &B::kAEResponse, 1),
    Row::command(19, "setSpotAE", &B::setSpotAE, 0),
    Row::command(20, "setSpotAE_X", &B::setSpotAE_X, 8),
    Row::command(21, "setSpotAE_Y", &B::setSpotAE_Y, 8),
    Row::command(22, "setBackLight", &B::kBackLight, 0),
    Row::command(23, "setWBMode", &B::setWBMode, 5),
    Row::command(24, "setRGain", &B::kRGain, 203),
    Row::command(25, "setBGain", &B::kBGain, 173),
    Row::own(26, "setDayNightMode", &S::setDayNightMode, &S::getDayNightMode, Row::kNameAndValue),
    Row::command(27, "setIRCorrection", &B::kIRCorrection, 0),
    Row::command(28, "setWDMode", &B::setWDMode, 1),
    Row::command(29, "setDZoom", &B::kDZoom, 0),
    Row::own(30, "setFocusMode", &S::setFocusMode, &S::getFocusMode, Row::kNameAndValue),
    Row::command(32, "setFocusAutoMode", &B::setFocusAutoMode, 0),
    Row::command(33, "setAF_Sensitivity", &B::setAF_Sensitivity, 1),
    Row::inquired(34, "setFocusNearLimit", &B::kFocusNearLimit, &C::getFocusNearLimit, "getFocusNearLimit"),
    Row::action(37, "OnePushTrigger", &B::kOnePushTrigger, Row::kNameAndValue),
    Row::command(38, "setDisplay", &B::setDisplay, 0),
    Row::command(39, "setSens", &B::setSens, 0),
    Row::command(40, "setBintens", &B::setBintens, 3),
    Row::command(41, "setWintens", &B::setWintens, 0),
    Row::command(44, "setShortTimeExp", &B::setShortTimeExp, 20),
    Row::command(45, "setLensMovement", &B::setLensMovement, 5),
    Row::command(46, "setLensInterval", &B::setLensInterval, 5),
    Row::command(47, "setSaturation", &B::kSaturation, 29),
    Row::command(48, "setHue", &B::kHue, 50),
    Row::command(49, "setHighSensitivity", &B::kHighSensitivity, 0),
    Row::command(50, "setBrightRemoteSensor2", &B::setBrightRemoteSensor2, 56),
    Row::own(51, "setTNFMode", &S::setTNFMode, &S::getTNFMode, Row::kNameAndValue),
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
