#include "sensor/modules/SONYEH4300SenseController.h"

#include <cstdio>
#include <cstring>

#include "sensor/core/IdManager.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyParameterRow.h"
#include "sensor/modules/SonyViscaLink.h"

namespace {

typedef SonyParameterRow<SONYEH4300SenseController> Row;
typedef SonyBlockCommands B;
typedef SONYEH4300SenseController C;

Row shared(int p_nId, const char* p_szName, int (B::*p_set)(int), int p_nConstant)
{
    return Row{p_nId, p_szName, p_set, nullptr, Row::kNameAndValue, true, true, p_nConstant, nullptr, nullptr,
               nullptr};
}

Row slot(int p_nId, const char* p_szName, int (B::*p_set)(int), int (B::*p_get)(int&), Row::FailureLine p_line,
         bool p_bPause = true)
{
    return Row{p_nId, p_szName, p_set, nullptr, p_line, p_bPause, p_get != nullptr, 0, p_get, nullptr, nullptr};
}

Row mask(int p_nId, const char* p_szName, int (C::*p_set)(int), int (C::*p_get)(int&) = nullptr)
{
    return Row{p_nId, p_szName, nullptr, p_set, Row::kNoLine, true, p_get != nullptr, 0, nullptr, p_get, nullptr};
}

const Row kParameters[] = {
    shared(1, "setSharpness", &B::setSharpness, 67),
    shared(2, "setLowLightChromaSuppress", &B::setLowLightChromaSuppress, 0),
    shared(3, "setGamma", &B::setGamma, 5),
    shared(4, "setNoiseReduction", &B::setNoiseReduction, 3),
    shared(5, "setHR", &B::setHR, 0),
    shared(6, "setMirror", &B::setMirror, 0),
    shared(7, "setThreshold", &B::setThreshold, 10),
    shared(8, "setStillImage", &B::setStillImage, 0),
    shared(10, "setExposalMode", &B::setExposalMode, 0),
    shared(11, "setShutter", &B::setShutter, 5),
    shared(12, "setIri", &B::setIris, 17),
    shared(13, "setBright", &B::setBright, 15),
    shared(14, "setGain", &B::setGain, 1),
    shared(15, "setGainLimit", &B::setGainLimit, 15),
    shared(16, "setAutoSlowShutter", &B::setAutoSlowShutter, 0),
    shared(17, "setExpComp", &B::setExpComp, -1),
    shared(18, "setAEResponse", &B::setAEResponse, 1),
    shared(19, "setSpotAE", &B::setSpotAE, 0),
    shared(20, "setSpotAE_X", &B::setSpotAE_X, 8),
    shared(21, "setSpotAE_Y", &B::setSpotAE_Y, 8),
    shared(22, "setBackLight", &B::setBackLight, 0),
    shared(23, "setWBMode", &B::setWBMode, 5),
    shared(24, "setRGain", &B::setRGain, 203),
    shared(25, "setBGain", &B::setBGain, 173),
    slot(26, "setDayNightMode", &B::setDayNightModeSlot, &B::getDayNightModeSlot, Row::kNameAndValue),
    shared(27, "setIRCorrection", &B::setIRCorrection, 0),
    shared(28, "setWDMode", &B::setWDMode, 1),
    shared(29, "setDZoom", &B::setDZoom, 0),
    slot(30, "setFocusMode", &B::setFocusModeSlot, &B::getFocusModeSlot, Row::kNameAndValue),
    shared(32, "setFocusAutoMode", &B::setFocusAutoMode, 0),
    shared(33, "setAF_Sensitivity", &B::setAF_Sensitivity, 1),
    Row{34, "setFocusNearLimit", &B::setFocusNearLimit, nullptr, Row::kNameAndValue, true, true, 0, nullptr,
        &C::getFocusNearLimit, "getFocusNearLimit"},
    slot(37, "OnePushTrigger", &B::OnePushTrigger, nullptr, Row::kNameAndValue),
    shared(38, "setDisplay", &B::setDisplay, 0),
    shared(39, "setSens", &B::setSens, 0),
    shared(40, "setBintens", &B::setBintens, 3),
    shared(41, "setWintens", &B::setWintens, 0),
    shared(44, "setShortTimeExp", &B::setShortTimeExp, 20),
    shared(45, "setLensMovement", &B::setLensMovement, 5),
    shared(46, "setLensInterval", &B::setLensInterval, 5),
    shared(47, "setSaturation", &B::setSaturation, 29),
    shared(48, "setHue", &B::setHue, 50),
    shared(49, "setHighSensitivity", &B::setHighSensitivity, 0),
    shared(50, "setBrightRemoteSensor2", &B::setBrightRemoteSensor2, 56),
    slot(51, "setTNFMode", &B::setTNFMode, &B::getTNFMode, Row::kNameAndValue),
    slot(52, "IrisUp", &B::IrisUpSlot, nullptr, Row::kNoLine),
    slot(53, "IrisDown", &B::IrisDownSlot, nullptr, Row::kNoLine),
    slot(54, "FocusUp", &B::FocusUp, nullptr, Row::kNoLine),
    slot(55, "FocusDown", &B::FocusDown, nullptr, Row::kNoLine),
    shared(56, "setBrightness", &B::setBrightness, 50),
    slot(57, "setNearLight", &B::setNearLight, &B::getNearLight, Row::kNameAndValue, false),
    slot(58, "setMiddleLight", &B::setMiddleLight, &B::getMiddleLight, Row::kNoLine, false),
    slot(59, "setFarLight", &B::setFarLight, &B::getFarLight, Row::kNameAndValue, false),
    slot(60, "setDTNTime_H failed", &B::setDTNTime_H, &B::getDTNTime_H, Row::kNameOnly),
    slot(61, "setDTNTime_M failed", &B::setDTNTime_M, &B::getDTNTime_M, Row::kNameOnly),
    slot(62, "setNTDTime_H failed", &B::setNTDTime_H, &B::getNTDTime_H, Row::kNameOnly),
    slot(63, "setNTDTime_M failed", &B::setNTDTime_M, &B::getNTDTime_M, Row::kNameOnly),
    slot(64, "setPowerMode", &B::setPowerMode, &B::getPowerMode, Row::kNameAndValue, false),
    mask(65, "setRegion", &C::setRegionId, &C::getRegionId),
    mask(66, "setMask", &C::setMaskId),
    mask(67, "showMask", &C::showMaskId),
    mask(68, "hideMask", &C::hideMaskId),
    mask(69, "clearMask", &C::clearMaskId),
    mask(70, "clearAllMask", &C::clearAllMaskId),
    mask(71, "increaseWidth", &C::increaseWidthId),
    mask(72, "decreaseWidth", &C::decreaseWidthId),
    mask(73, "increaseHight", &C::increaseHightId),
    mask(74, "decreaseHight", &C::decreaseHightId),
};

const std::size_t kParameterCount = sizeof(kParameters) / sizeof(kParameters[0]);

const char* const kLockFile = "SONYEH4300SenseController.cpp";

char byteOf(int p_nValue)
{
    return static_cast<char>(p_nValue & 0xFF);
}

}  // namespace

SONYEH4300SenseController::SONYEH4300SenseController()
    : IKMZ368ZoomSensorController(11),
      m_objCommands(*this, m_pSensorUserValueCache, m_pSensorLastValueCache, SonyBlockCommands::kEH4300),
      m_bRestartPending(0)
{
    m_pIdManager->addParameterId(1, 1, 8);
    m_pIdManager->addParameterId(1, 10, 30);
    m_pIdManager->addParameterId(1, 32, 34);
    m_pIdManager->addParameterId(1, 38, 41);
    m_pIdManager->addParameterId(1, 44, 51);
    m_pIdManager->addParameterId(1, 56, 64);
    m_pIdManager->addParameterId(3, 37, 37);
    m_pIdManager->addParameterId(3, 52, 55);
    m_pIdManager->addParameterId(4, 65, 65);
    m_pIdManager->addParameterId(3, 66, 74);
    setSensorConfigVersion(9);
    setSensorConfigVersion2(5);
}

SONYEH4300SenseController::~SONYEH4300SenseController() noexcept(false)
{
    stopControllerThreads();
}

SonyBlockCommands& SONYEH4300SenseController::commands()
{
    return m_objCommands;
}

int SONYEH4300SenseController::restartPending() const
{
    return m_bRestartPending;
}

int SONYEH4300SenseController::setParameterValue(const char* p_pCommand, int p_nLength)
{
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.command(p_pCommand, p_nLength);
}

int SONYEH4300SenseController::getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply,
                                                 int p_nReplyLength)
{
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.inquiry(p_pCommand, p_nLength, p_pReply, p_nReplyLength);
}

int SONYEH4300SenseController::setParameterToSensor(int p_nId, int p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    const int result = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    return Row::set(*this, m_objCommands, kParameters, kParameterCount, p_nId, p_nValue);
}

int SONYEH4300SenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        ErrorPrintf("m_SensorStatus != ISensorController::InitSuccess!");
        return 0;
    }
    p_nValue = 0;
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) == 1) {
        return 1;
    }
    return Row::get(*this, m_objCommands, kParameters, kParameterCount, p_nId, p_nValue);
}

int SONYEH4300SenseController::IrisUp()
{
    return m_objCommands.IrisUp(0);
}

int SONYEH4300SenseController::IrisDown()
{
    return m_objCommands.IrisDown(0);
}

int SONYEH4300SenseController::FocusUp()
{
    return m_objCommands.FocusUp(0);
}

int SONYEH4300SenseController::FocusDown()
{
    return m_objCommands.FocusDown(0);
}

int SONYEH4300SenseController::OnePushTrigger()
{
    return m_objCommands.OnePushTrigger(0);
}

int SONYEH4300SenseController::setFocusMode(int p_nMode)
{
    return m_objCommands.setFocusMode(p_nMode);
}

int SONYEH4300SenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int SONYEH4300SenseController::getFocusNearLimit(int& p_nValue)
{
    p_nValue = m_nIsInfrared == 1 ? 14 : 7;
    return 1;
}

int SONYEH4300SenseController::initController(int, const ModuleConfigure& p_objModule)
{
    m_bIsCameraModule = true;
    if (SonyViscaLink::openModulePort(*this, *m_pUARTController, p_objModule, "EH4300",
                                      "get RS232Parameter from senseParameter failed", m_nUartFd,
                                      m_nIsInfrared) == 0) {
        return 0;
    }
    const char inquiry[6] = {byteOf(0x81), 0x09, 0x04, 0x24, 0x56, byteOf(0xFF)};
    char reply[5] = {0, 0, 0, 0, 0};
    // Without a reply the register state is unknown: switching it on (and
    // restarting the camera for it) would act on a module that never answered.
    if (getParameterValue(inquiry, 6, reply, 5) == 0 || !SonyViscaLink::isInquiryReply(reply, 5)) {
        ErrorPrintf("get sync failed");
        return 0;
    }
    std::printf("_szRecv[3]=%d\n", static_cast<unsigned char>(reply[3]));
    if (reply[3] != 0) {
        return 1;
    }
    std::printf("Open inter-sync\n");
    const char frame[8] = {byteOf(0x81), 0x01, 0x04, 0x24, 0x56, 0x00, 0x01, byteOf(0xFF)};
    if (setParameterValue(frame, 8) == 0) {
        return 0;
    }
    m_bRestartPending = 1;
    return 1;
}

int SONYEH4300SenseController::setVideoSystem(int p_nVideoSystem)
{
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        return 1;
    }
    std::printf(p_nVideoSystem == 1 ? "____set PAL\n" : "____set NTSC\n");
    const char frame[8] = {byteOf(0x81), 0x01, 0x04, 0x24, 0x72, 0x00, byteOf(p_nVideoSystem == 1 ? 0x08 : 0x06),
                           byteOf(0xFF)};
    return setParameterValue(frame, 8) != 0 ? 1 : 0;
}

int SONYEH4300SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    SensorWait::wait(DrovelTime(0, 100));
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        ErrorPrintf("unsupported video system(%d)", p_nVideoSystem);
        return 0;
    }
    const char inquiry[6] = {byteOf(0x81), 0x09, 0x04, 0x24, 0x72, byteOf(0xFF)};
    char reply[5] = {0, 0, 0, 0, 0};
    if (getParameterValue(inquiry, 6, reply, 5) == 0 || !SonyViscaLink::isInquiryReply(reply, 5)) {
        ErrorPrintf("get videosystem failed");
        return 0;
    }
    const int expected = p_nVideoSystem == 1 ? 8 : 6;
    if (reply[3] == expected) {
        std::printf("Video system not change!\n");
        if (m_bRestartPending != 1) {
            return 1;
        }
    } else {
        std::printf("set video system,nValue=%d,szRecv[3]=%d\n", expected, static_cast<unsigned char>(reply[3]));
        setVideoSystem(p_nVideoSystem);
        m_bRestartPending = 1;
    }
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.restartCamera("recv time out in restart sensor");
}

int SONYEH4300SenseController::NotifySensorInitComplate()
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x22);
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    return getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) != 0 ? 1 : 0;
}

int SONYEH4300SenseController::setDayNightMode(int p_nMode)
{
    int kept = 0;
    if (SonyBlockCommands::dayNightModeOf(p_nMode, kept)) {
        m_nDayNightMode = kept;
    }
    reInitDelayStartTime();
    return 1;
}

int SONYEH4300SenseController::getDayNightMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int SONYEH4300SenseController::getDNStatusFromSensor(int& p_nState)
{
    return m_objCommands.getDNStatus(p_nState);
}

int SONYEH4300SenseController::enterAutoMode()
{
    std::printf("enter auto mode\n");
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x00, 0x03, 0x02);
}

int SONYEH4300SenseController::turnPictureToDay()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x02, 0x03, 0x03);
}

int SONYEH4300SenseController::turnPictureToNight()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x01, 0x02, 0x03);
}

int SONYEH4300SenseController::getCurrentGain(int& p_nGain)
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x4C);
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    if (getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) == 0) {
        ErrorPrintf("get currentGain failed,nRet=%d", 0);
        return 0;
    }
    if (!SonyViscaLink::isInquiryReply(reply, 7) || reply[2] != 0 || reply[3] != 0) {
        ErrorPrintf("get currentGain failed");
        ErrorPrintf("0x%x", static_cast<unsigned char>(reply[0]));
        return 0;
    }
    p_nGain = ((((reply[4] & 0x0F) << 4) & 0xF0) | (reply[5] & 0x0F)) * 2 - 2;
    return 1;
}

int SONYEH4300SenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(6, p_nValue);
}

int SONYEH4300SenseController::UpdateParameters(std::string&)
{
    return 1;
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

namespace EH4300_TOOL {

void printIntArray(int* p_pValues, int p_nCount)
{
    for (int i = 0; i < p_nCount; ++i) {
        std::printf("0x%02x\t", p_pValues[i]);
    }
    std::printf("\n");
}

void printArray(char* p_pBytes, int p_nCount)
{
    for (int i = 0; i < p_nCount; ++i) {
        std::printf("0x%02x\t", static_cast<unsigned char>(p_pBytes[i]));
    }
    std::printf("\n");
}

}  // namespace EH4300_TOOL
