#include "sensor/modules/SONYCH3310SenseController.h"

#include <cstdio>
#include <cstring>

#include "sensor/core/IdManager.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyParameterRow.h"
#include "sensor/modules/SonyViscaLink.h"

namespace {

typedef SonyParameterRow<SONYCH3310SenseController> Row;
typedef SonyBlockCommands B;
typedef SONYCH3310SenseController C;

Row shared(int p_nId, const char* p_szName, int (B::*p_set)(int), int p_nConstant,
           Row::FailureLine p_line = Row::kNameAndValue)
{
    return Row{p_nId, p_szName, p_set, nullptr, p_line, true, true, p_nConstant, nullptr, nullptr, nullptr};
}

Row inquired(int p_nId, const char* p_szName, int (B::*p_set)(int), int (C::*p_get)(int&), const char* p_szGetName)
{
    return Row{p_nId, p_szName, p_set, nullptr, Row::kNameAndValue, true, true, 0, nullptr, p_get, p_szGetName};
}

Row slot(int p_nId, const char* p_szName, int (B::*p_set)(int), int (B::*p_get)(int&), Row::FailureLine p_line)
{
    return Row{p_nId, p_szName, p_set, nullptr, p_line, true, p_get != nullptr, 0, p_get, nullptr, nullptr};
}

const Row kParameters[] = {
    shared(1, "setSharpness", &B::setSharpness, 67),
    shared(2, "setLowLightChromaSuppress", &B::setLowLightChromaSuppress, 0),
    shared(3, "setGamma", &B::setGamma, 0),
    shared(4, "setNoiseReduction", &B::setNoiseReduction, 3),
    shared(5, "setHR", &B::setHR, 0),
    shared(6, "setMirror", &B::setMirror, 0),
    shared(7, "setThreshold", &B::setThreshold, 10),
    shared(8, "setStillImage", &B::setStillImage, 0),
    inquired(10, "setExposalMode", &B::setExposalMode, &C::getExposalMode, "getExposalMode"),
    inquired(11, "setShutter", &B::setShutter, &C::getShutter, "getShutter"),
    inquired(12, "setIris", &B::setIris, &C::getIris, "getIris"),
    shared(13, "setBright", &B::setBright, 21),
    inquired(14, "setGain", &B::setGain, &C::getGain, "getGain"),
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
    shared(34, "setFocusNearLimit", &B::setFocusNearLimit, 11),
    slot(37, "OnePushTrigger", &B::OnePushTrigger, nullptr, Row::kNameAndValue),
    shared(38, "setDisplay", &B::setDisplay, 0),
    shared(39, "setSens", &B::setSens, 0),
    shared(40, "setBintens", &B::setBintens, 0),
    shared(41, "setWintens", &B::setWintens, 0),
    shared(44, "setShortTimeExp", &B::setShortTimeExp, 20),
    shared(45, "setLensMovement", &B::setLensMovement, 5),
    shared(46, "setLensInterval", &B::setLensInterval, 5),
    shared(47, "setSaturation", &B::setSaturation, 29),
    shared(48, "setHue", &B::setHue, 50),
    shared(49, "setHighSensitivity", &B::setHighSensitivity, 0),
    shared(50, "setBrightRemoteSensor2", &B::setBrightRemoteSensor2, 72),
    slot(51, "setTNFMode", &B::setTNFMode, &B::getTNFMode, Row::kNameAndValue),
    shared(52, "setBrightness", &B::setBrightness, 50),
    slot(56, "setPowerMode", &B::setPowerMode, &B::getPowerMode, Row::kNameAndValue),
    slot(57, "setNearLight", &B::setNearLight, &B::getNearLight, Row::kNameAndValue),
    slot(58, "setMiddleLight", &B::setMiddleLight, &B::getMiddleLight, Row::kNoLine),
    slot(59, "setFarLight", &B::setFarLight, &B::getFarLight, Row::kNameAndValue),
    slot(60, "setDTNTime_H failed", &B::setDTNTime_H, &B::getDTNTime_H, Row::kNameOnly),
    slot(61, "setDTNTime_M failed", &B::setDTNTime_M, &B::getDTNTime_M, Row::kNameOnly),
    slot(62, "setNTDTime_H failed", &B::setNTDTime_H, &B::getNTDTime_H, Row::kNameOnly),
    slot(63, "setNTDTime_M failed", &B::setNTDTime_M, &B::getNTDTime_M, Row::kNameOnly),
};

const std::size_t kParameterCount = sizeof(kParameters) / sizeof(kParameters[0]);

const char* const kLockFile = "SONYCH3310SenseController.cpp";

}  // namespace

SONYCH3310SenseController::SONYCH3310SenseController()
    : ISensorController(18),
      m_objCommands(*this, m_pSensorUserValueCache, m_pSensorLastValueCache, SonyBlockCommands::kCH3310),
      m_bRestartPending(0)
{
    m_pIdManager->addParameterId(1, 1, 8);
    m_pIdManager->addParameterId(1, 10, 30);
    m_pIdManager->addParameterId(1, 32, 34);
    m_pIdManager->addParameterId(1, 38, 41);
    m_pIdManager->addParameterId(1, 44, 52);
    m_pIdManager->addParameterId(1, 56, 63);
    m_pIdManager->addParameterId(3, 37, 37);
    setSensorConfigVersion(1);
    setSensorConfigVersion2(4);
}

SONYCH3310SenseController::~SONYCH3310SenseController() noexcept(false)
{
    stopControllerThreads();
}

SonyBlockCommands& SONYCH3310SenseController::commands()
{
    return m_objCommands;
}

int SONYCH3310SenseController::restartPending() const
{
    return m_bRestartPending;
}

int SONYCH3310SenseController::setParameterValue(const char* p_pCommand, int p_nLength)
{
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.command(p_pCommand, p_nLength);
}

int SONYCH3310SenseController::getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply,
                                                 int p_nReplyLength)
{
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.inquiry(p_pCommand, p_nLength, p_pReply, p_nReplyLength);
}

int SONYCH3310SenseController::setParameterToSensor(int p_nId, int p_nValue)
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

int SONYCH3310SenseController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (m_SensorStatus != InitSuccess) {
        return 0;
    }
    p_nValue = 0;
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) == 1) {
        return 1;
    }
    return Row::get(*this, m_objCommands, kParameters, kParameterCount, p_nId, p_nValue);
}

int SONYCH3310SenseController::setFocusMode(int p_nMode)
{
    return m_objCommands.setFocusMode(p_nMode);
}

int SONYCH3310SenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int SONYCH3310SenseController::askValue(int p_nCategory, int& p_nValue, const char* p_szFailedText)
{
    const std::string frame = SonyViscaLink::inquiryFrame(p_nCategory);
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    if (getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) == 0 ||
        !SonyViscaLink::isInquiryReply(reply, 7)) {
        ErrorPrintf("%s", p_szFailedText);
        return 0;
    }
    p_nValue = (reply[4] & 0x0F) * 16 + (reply[5] & 0x0F);
    return 1;
}

int SONYCH3310SenseController::getExposalMode(int& p_nValue)
{
    if (!m_bInitFinished) {
        p_nValue = 0;
        return 1;
    }
    static const int kModes[][2] = {{0x00, 0}, {0x03, 1}, {0x0A, 2}, {0x0B, 3}, {0x0D, 4}};
    const std::string frame = SonyViscaLink::inquiryFrame(0x39);
    char reply[4] = {0, 0, 0, 0};
    if (getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 4) != 0 &&
        SonyViscaLink::isInquiryReply(reply, 4)) {
        for (const auto& mode : kModes) {
            if (static_cast<unsigned char>(reply[2]) == mode[0]) {
                p_nValue = mode[1];
                std::printf("p_nExposalMode=%d\n", p_nValue);
                return 1;
            }
        }
    }
    ErrorPrintf("getExposalMode failed");
    return 0;
}

int SONYCH3310SenseController::getShutter(int& p_nValue)
{
    if (askValue(0x4A, p_nValue, "getShutter failed") == 0) {
        return 0;
    }
    std::printf("p_nShutter=%d\n", p_nValue);
    return 1;
}

int SONYCH3310SenseController::getIris(int& p_nValue)
{
    if (askValue(0x4B, p_nValue, "getIri failed") == 0) {
        return 0;
    }
    if (p_nValue == 1) {
        p_nValue = 0;
    }
    std::printf("p_nIri=%d\n", p_nValue);
    return 1;
}

int SONYCH3310SenseController::getGain(int& p_nValue)
{
    if (askValue(0x4C, p_nValue, "getGain failed") == 0) {
        return 0;
    }
    std::printf("p_nGain=%d\n", p_nValue);
    return 1;
}

int SONYCH3310SenseController::askRegister(int p_nRegister, char* p_pReply, const char* p_szSecondText,
                                           const char* p_szFailedText)
{
    const char frame[6] = {static_cast<char>(0x81), 0x09, 0x04, 0x24, static_cast<char>(p_nRegister),
                           static_cast<char>(0xFF)};
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::memset(p_pReply, 0, 5);
        if (getParameterValue(frame, 6, p_pReply, 5) != 0 && SonyViscaLink::isInquiryReply(p_pReply, 5)) {
            return 1;
        }
        if (attempt == 0 && p_szSecondText != nullptr) {
            std::printf("%s\n", p_szSecondText);
        }
    }
    ErrorPrintf("%s", p_szFailedText);
    return 0;
}

int SONYCH3310SenseController::initController(int, const ModuleConfigure& p_objModule)
{
    m_bIsCameraModule = true;
    if (SonyViscaLink::openModulePort(*this, *m_pUARTController, p_objModule, "SonyCH3310",
                                      "get RS485Parameter from senseParameter failed", m_nUartFd,
                                      m_nIsInfrared) == 0) {
        return 0;
    }
    char reply[5];
    if (askRegister(0x56, reply, nullptr, "get sync failed") == 0) {
        return 0;
    }
    if (reply[3] == 0) {
        std::printf("Open inter-sync\n");
        const char frame[8] = {static_cast<char>(0x81), 0x01, 0x04, 0x24, 0x56, 0x00, 0x01, static_cast<char>(0xFF)};
        if (setParameterValue(frame, 8) == 0) {
            return 0;
        }
        m_bRestartPending = 1;
        return 1;
    }
    if (reply[3] == 1) {
        std::printf("it's inter-sync\n");
        return 1;
    }
    ErrorPrintf("get sync error!");
    return 0;
}

int SONYCH3310SenseController::setVideoSystem(int p_nVideoSystem)
{
    if (p_nVideoSystem == 1) {
        std::printf("____set PAL\n");
        const char frame[8] = {static_cast<char>(0x81), 0x01, 0x04, 0x24, 0x72, 0x01, 0x01, static_cast<char>(0xFF)};
        return setParameterValue(frame, 8);
    }
    if (p_nVideoSystem == 0) {
        std::printf("____set NTSC\n");
        const char frame[8] = {static_cast<char>(0x81), 0x01, 0x04, 0x24, 0x72, 0x00, 0x0E, static_cast<char>(0xFF)};
        return setParameterValue(frame, 8);
    }
    return 1;
}

int SONYCH3310SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    // Only NTSC and PAL exist on this block; anything else would restart the
    // camera for nothing.
    if (p_nVideoSystem != 0 && p_nVideoSystem != 1) {
        ErrorPrintf("unsupported video system(%d)", p_nVideoSystem);
        return 0;
    }
    char reply[5];
    if (askRegister(0x72, reply, "get video system second", "get videosystem failed") == 0) {
        return 0;
    }
    const int current = (reply[2] & 0x0F) * 16 + (reply[3] & 0x0F);
    std::printf("nGetVideoSystem=%x\n", current);
    const int target = p_nVideoSystem == 1 ? 0x11 : 0x0E;
    if (target == current) {
        std::printf("Video system not change!\n");
        if (m_bRestartPending != 1) {
            return 1;
        }
    } else {
        std::printf("set video system,nValue=%d,szRecv[3]=%d\n", target, static_cast<unsigned char>(reply[3]));
        setVideoSystem(p_nVideoSystem);
        m_bRestartPending = 1;
    }
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.restartCamera("restart sensor recv time out");
}

int SONYCH3310SenseController::NotifySensorInitComplate()
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x22);
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    return getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) != 0 ? 1 : 0;
}

int SONYCH3310SenseController::setDayNightMode(int p_nMode)
{
    int kept = 0;
    if (SonyBlockCommands::dayNightModeOf(p_nMode, kept)) {
        m_nDayNightMode = kept;
    }
    reInitDelayStartTime();
    return 1;
}

int SONYCH3310SenseController::getDayNightMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int SONYCH3310SenseController::getDNStatusFromSensor(int& p_nState)
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x01);
    char reply[4] = {0, 0, 0, 0};
    bool answered = false;
    for (int attempt = 0; attempt < 2 && !answered; ++attempt) {
        answered = getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 4) != 0 &&
                   SonyViscaLink::isInquiryReply(reply, 4);
        if (!answered && attempt == 0) {
            std::printf("get day night status second\n");
        }
    }
    if (!answered) {
        ErrorPrintf("get dn failed");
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
    ErrorPrintf("get daynight value out of range value = %d", static_cast<unsigned char>(reply[2]));
    SensorWait::wait(DrovelTime(3, 0));
    return 0;
}

int SONYCH3310SenseController::enterAutoMode()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x00, 0x03, 0x02);
}

int SONYCH3310SenseController::turnPictureToDay()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x02, 0x03, 0x03);
}

int SONYCH3310SenseController::turnPictureToNight()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x01, 0x02, 0x03);
}

int SONYCH3310SenseController::getCurrentGain(int& p_nGain)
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
    p_nGain = (((reply[4] & 0x0F) << 4) | (reply[5] & 0x0F)) * 2 - 2;
    return 1;
}

int SONYCH3310SenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(6, p_nValue);
}

int SONYCH3310SenseController::UpdateParameters(std::string&)
{
    return 1;
}

namespace CH3310_TOOL {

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

}  // namespace CH3310_TOOL
