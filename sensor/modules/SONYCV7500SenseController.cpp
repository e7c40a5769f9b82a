#include "sensor/modules/SONYCV7500SenseController.h"

#include <cstdio>
#include <cstring>

#include "sensor/host/SystemHelper.h"
#include "sensor/core/IdManager.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/SonyParameterRow.h"
#include "sensor/modules/SonyViscaLink.h"

namespace {

typedef SonyParameterRow<SONYCV7500SenseController> Row;
typedef SonyBlockCommands B;
typedef SONYCV7500SenseController C;

Row shared(int p_nId, const char* p_szName, int (B::*p_set)(int), int p_nConstant,
           Row::FailureLine p_line = Row::kNameAndValue)
{
    return Row{p_nId, p_szName, p_set, nullptr, p_line, true, true, p_nConstant, nullptr, nullptr, nullptr};
}

Row slot(int p_nId, const char* p_szName, int (B::*p_set)(int), int (B::*p_get)(int&), Row::FailureLine p_line)
{
    return Row{p_nId, p_szName, p_set, nullptr, p_line, true, p_get != nullptr, 0, p_get, nullptr, nullptr};
}

Row own(int p_nId, const char* p_szName, int (C::*p_set)(int), Row::FailureLine p_line)
{
    return Row{p_nId, p_szName, nullptr, p_set, p_line, true, false, 0, nullptr, nullptr, nullptr};
}

const Row kParameters[] = {
    shared(1, "setSharpness", &B::setSharpness, 67),
    shared(2, "setLowLightChromaSuppress", &B::setLowLightChromaSuppress, 2),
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
    shared(23, "setWBMode", &B::setWBMode, 1),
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
    shared(39, "setCompensLevel", &B::setCompensLevel, 0),
    shared(40, "setBrightCompens", &B::setBrightCompens, 2),
    shared(44, "setBrightLevel", &B::setBrightLevel, 3),
    shared(45, "setLensMovement", &B::setLensMovement, 5),
    shared(46, "setLensInterval", &B::setLensInterval, 5),
    shared(47, "setSaturation", &B::setSaturation, 29),
    shared(48, "setHue", &B::setHue, 50),
    shared(49, "setHighSensitivity", &B::setHighSensitivity, 0),
    shared(50, "setBrightRemoteSensor2", &B::setBrightRemoteSensor2, 56),
    slot(52, "IrisUp", &B::IrisUpSlot, nullptr, Row::kNoLine),
    slot(53, "IrisDown", &B::IrisDownSlot, nullptr, Row::kNoLine),
    slot(54, "FocusUp", &B::FocusUp, nullptr, Row::kNoLine),
    slot(55, "FocusDown", &B::FocusDown, nullptr, Row::kNoLine),
    shared(56, "setStabilizer", &B::setStabilizer, 3),
    shared(57, "setDefog", &B::setDefog, 3),
    shared(58, "setBrightness", &B::setBrightness, 50),
    slot(59, "setNearLight", &B::setNearLight, &B::getNearLight, Row::kNameAndValue),
    slot(60, "setMiddleLight", &B::setMiddleLight, &B::getMiddleLight, Row::kNoLine),
    slot(61, "setFarLight", &B::setFarLight, &B::getFarLight, Row::kNameAndValue),
    slot(62, "setNTDTime_H failed", &B::setNTDTime_H, &B::getNTDTime_H, Row::kNameOnly),
    slot(63, "setNTDTime_M failed", &B::setNTDTime_M, &B::getNTDTime_M, Row::kNameOnly),
    slot(64, "setDTNTime_H failed", &B::setDTNTime_H, &B::getDTNTime_H, Row::kNameOnly),
    slot(65, "setDTNTime_M failed", &B::setDTNTime_M, &B::getDTNTime_M, Row::kNameOnly),
    slot(66, "setPowerMode", &B::setPowerMode, &B::getPowerMode, Row::kNameAndValue),
    own(67, "setPointLightFocusMode failed", &C::OpenPointLightFocus, Row::kNameOnly),
    own(68, "confirmPointLightFocusMode failed", &C::ClosePointLightFocus, Row::kNameOnly),
};

const std::size_t kParameterCount = sizeof(kParameters) / sizeof(kParameters[0]);

const char* const kLockFile = "SONYCV7500SenseController.cpp";

// Point-light focus: the nine bank-0B registers and their open and closed
// values (high and low nibble).
struct PointLightRegister {
    int address[2];
    int open[2];
    int closed[2];
};

const PointLightRegister kPointLightRegisters[9] = {
    {{0x04, 0x09}, {0x03, 0x00}, {0x0F, 0x00}}, {{0x04, 0x0B}, {0x03, 0x00}, {0x0F, 0x00}},
    {{0x04, 0x0C}, {0x03, 0x05}, {0x0F, 0x0F}}, {{0x04, 0x0D}, {0x00, 0x05}, {0x0F, 0x0F}},
    {{0x04, 0x08}, {0x00, 0x01}, {0x00, 0x00}}, {{0x0F, 0x06}, {0x0A, 0x00}, {0x0E, 0x00}},
    {{0x0F, 0x07}, {0x09, 0x08}, {0x0D, 0x00}}, {{0x0F, 0x08}, {0x0E, 0x00}, {0x0F, 0x0F}},
    {{0x0F, 0x09}, {0x00, 0x02}, {0x00, 0x00}},
};

char byteOf(int p_nValue)
{
    return static_cast<char>(p_nValue & 0xFF);
}

void printBytes(const char* p_pBytes, int p_nCount)
{
    for (int i = 0; i < p_nCount; ++i) {
        std::printf("0x%x ", static_cast<unsigned char>(p_pBytes[i]));
    }
    std::printf("\n");
}

// Index of the first byte of p_pReply that differs from the reply expected
// for p_pValue, -1 when all seven match; p_pExpected gets that reply.
int firstDifference(const char* p_pReply, const int* p_pValue, char* p_pExpected)
{
    const char expected[7] = {byteOf(0x90), 0x50, 0x00, 0x00, byteOf(p_pValue[0]), byteOf(p_pValue[1]),
                              byteOf(0xFF)};
    std::memcpy(p_pExpected, expected, 7);
    for (int i = 0; i < 7; ++i) {
        if (p_pReply[i] != expected[i]) {
            return i;
        }
    }
    return -1;
}

}  // namespace

SONYCV7500SenseController::SONYCV7500SenseController()
    : ISensorController(19),
      m_objCommands(*this, m_pSensorUserValueCache, m_pSensorLastValueCache, SonyBlockCommands::kCV7500),
      m_bPointLightSwitching(false)
{
    m_pIdManager->addParameterId(1, 1, 8);
    m_pIdManager->addParameterId(1, 10, 21);
    m_pIdManager->addParameterId(1, 23, 30);
    m_pIdManager->addParameterId(1, 32, 34);
    m_pIdManager->addParameterId(1, 39, 40);
    m_pIdManager->addParameterId(1, 44, 50);
    m_pIdManager->addParameterId(1, 56, 66);
    m_pIdManager->addParameterId(3, 37, 37);
    m_pIdManager->addParameterId(3, 52, 55);
    m_pIdManager->addParameterId(3, 67, 68);
    setSensorConfigVersion(0);
    setSensorConfigVersion2(3);
}

SONYCV7500SenseController::~SONYCV7500SenseController() noexcept(false)
{
    stopControllerThreads();
}

SonyBlockCommands& SONYCV7500SenseController::commands()
{
    return m_objCommands;
}

int SONYCV7500SenseController::setParameterValue(const char* p_pCommand, int p_nLength)
{
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.command(p_pCommand, p_nLength);
}

int SONYCV7500SenseController::getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply,
                                                 int p_nReplyLength)
{
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.inquiry(p_pCommand, p_nLength, p_pReply, p_nReplyLength);
}

int SONYCV7500SenseController::setParameterToSensor(int p_nId, int p_nValue)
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

int SONYCV7500SenseController::getParameterFromSensor(int p_nId, int& p_nValue)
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

int SONYCV7500SenseController::IrisUp()
{
    return m_objCommands.IrisUp(0);
}

int SONYCV7500SenseController::IrisDown()
{
    return m_objCommands.IrisDown(0);
}

int SONYCV7500SenseController::FocusUp()
{
    return m_objCommands.FocusUp(0);
}

int SONYCV7500SenseController::FocusDown()
{
    return m_objCommands.FocusDown(0);
}

int SONYCV7500SenseController::setFocusMode(int p_nMode)
{
    return m_objCommands.setFocusMode(p_nMode);
}

int SONYCV7500SenseController::getFocusMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int SONYCV7500SenseController::getFocusNearLimit(int& p_nValue)
{
    p_nValue = m_nIsInfrared == 1 ? 14 : 4;
    return 1;
}

int SONYCV7500SenseController::initController(int, const ModuleConfigure& p_objModule)
{
    m_bIsCameraModule = true;
    return SonyViscaLink::openModulePort(*this, *m_pUARTController, p_objModule, "CV7500",
                                         "get RS232Parameter from senseParameter failed", m_nUartFd, m_nIsInfrared);
}

int SONYCV7500SenseController::videoFormat(int p_nVideoSystem, int p_nWidth, int p_nHeight)
{
    static const int kSystems[4] = {0, 1, 3, 4};
    static const int kFullHD[4] = {0x06, 0x08, 0x13, 0x14};
    static const int kHD[4] = {0x0E, 0x11, 0x09, 0x0C};
    for (int i = 0; i < 4; ++i) {
        if (kSystems[i] != p_nVideoSystem) {
            continue;
        }
        if (p_nWidth == 1920 && p_nHeight == 1080) {
            return kFullHD[i];
        }
        if (p_nWidth == 1280 && p_nHeight == 720) {
            return kHD[i];
        }
    }
    return 0;
}

int SONYCV7500SenseController::setVideoSystem(int p_nVideoSystem, int p_nFormat)
{
    if (p_nVideoSystem == 1) {
        std::printf("____set PAL\n");
    } else if (p_nVideoSystem == 0) {
        std::printf("____set NTSC\n");
    }
    const char frame[8] = {byteOf(0x81), 0x01, 0x04, 0x24, 0x72, byteOf((p_nFormat >> 4) & 0x0F),
                           byteOf(p_nFormat & 0x0F), byteOf(0xFF)};
    return setParameterValue(frame, 8);
}

int SONYCV7500SenseController::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    const int width = p_objResolution.getVideoWidth();
    const int height = p_objResolution.getVideoHeight();
    const int target = videoFormat(p_nVideoSystem, width, height);
    if (target == 0) {
        ErrorPrintf("unsupported video system(%d) %dx%d", p_nVideoSystem, width, height);
        return 0;
    }
    const char inquiry[6] = {byteOf(0x81), 0x09, 0x04, 0x24, 0x72, byteOf(0xFF)};
    char reply[5] = {0, 0, 0, 0, 0};
    if (getParameterValue(inquiry, 6, reply, 5) == 0 || !SonyViscaLink::isInquiryReply(reply, 5)) {
        ErrorPrintf("get videosystem failed");
        return 0;
    }
    const int current = (reply[2] & 0x0F) * 16 + (reply[3] & 0x0F);
    if (current == target) {
        std::printf("Video system not change!\n");
        return 1;
    }
    std::printf("set video system,nValue=%d,szRecv[3]=%d\n", target, static_cast<unsigned char>(reply[3]));
    setVideoSystem(p_nVideoSystem, target);
    SonyViscaLink link(*this, *m_pUARTController, m_nUartFd, m_objUartMutex, m_pRecvBuf, kLockFile);
    return link.restartCamera("recv time out in reset sensor");
}

int SONYCV7500SenseController::NotifySensorInitComplate()
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x22);
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    return getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) != 0 ? 1 : 0;
}

int SONYCV7500SenseController::setDayNightMode(int p_nMode)
{
    int kept = 0;
    if (SonyBlockCommands::dayNightModeOf(p_nMode, kept)) {
        m_nDayNightMode = kept;
    }
    reInitDelayStartTime();
    return 1;
}

int SONYCV7500SenseController::getDayNightMode(int& p_nMode)
{
    p_nMode = 1;
    return 1;
}

int SONYCV7500SenseController::getDNStatusFromSensor(int& p_nState)
{
    return m_objCommands.getDNStatus(p_nState);
}

int SONYCV7500SenseController::enterAutoMode()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x00, 0x03, 0x02);
}

int SONYCV7500SenseController::turnPictureToDay()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x02, 0x03, 0x03);
}

int SONYCV7500SenseController::turnPictureToNight()
{
    return m_objCommands.pictureSwitch(m_nIsInfrared != 0, 0x01, 0x02, 0x03);
}

int SONYCV7500SenseController::getCurrentGain(int& p_nGain)
{
    const std::string frame = SonyViscaLink::inquiryFrame(0x4C);
    char reply[7] = {0, 0, 0, 0, 0, 0, 0};
    if (getParameterValue(frame.data(), static_cast<int>(frame.size()), reply, 7) == 0) {
        ErrorPrintf("get currentGain failed");
        return 0;
    }
    if (!SonyViscaLink::isInquiryReply(reply, 7) || reply[2] != 0 || reply[3] != 0) {
        ErrorPrintf("get currentGain failed");
        for (int i = 0; i < 7; ++i) {
            ErrorPrintf("0x%x", static_cast<unsigned char>(reply[i]));
        }
        return 0;
    }
    p_nGain = (((reply[4] & 0x0F) << 4) | (reply[5] & 0x0F)) * 2 - 2;
    return 1;
}

int SONYCV7500SenseController::getMirrorValue(int& p_nValue)
{
    return getParameter(6, p_nValue);
}

int SONYCV7500SenseController::UpdateParameters(std::string&)
{
    return 1;
}

int SONYCV7500SenseController::checkPointLightFocusMode(int& p_nState)
{
    std::printf("======================\n");
    int state = -1;
    for (int i = 1; i <= 9; ++i) {
        const PointLightRegister& reg = kPointLightRegisters[i - 1];
        const char inquiry[9] = {byteOf(0x81), 0x09, 0x7F, 0x7F, 0x01, 0x0B, byteOf(reg.address[0]),
                                 byteOf(reg.address[1]), byteOf(0xFF)};
        std::printf("!!!!!!send:%d\n", i - 1);
        printBytes(inquiry, 9);
        char reply[7] = {0, 0, 0, 0, 0, 0, 0};
        if (getParameterValue(inquiry, 9, reply, 7) == 0) {
            ErrorPrintf("checkPointLightFocusMode send:");
            recodeArray(inquiry, 9);
            ErrorPrintf("recv[%d]:", 0);
            recodeArray(reply, 7);
            return 0;
        }
        printBytes(reply, 7);
        char expected[7];
        if (state == -1 || state == 0) {
            const int index = firstDifference(reply, reg.closed, expected);
            if (index < 0) {
                state = 0;
                continue;
            }
            std::printf("1(%d)_0x%x ----- 0x%x\n", index, static_cast<unsigned char>(reply[index]),
                        static_cast<unsigned char>(expected[index]));
            if (i >= 3) {
                std::printf("1 false\n");
                return 0;
            }
        }
        if (state == -1 || state == 1) {
            const int index = firstDifference(reply, reg.open, expected);
            if (index < 0) {
                state = 1;
                continue;
            }
            std::printf("2(%d)_0x%x ----- 0x%x\n", index, static_cast<unsigned char>(reply[index]),
                        static_cast<unsigned char>(expected[index]));
            if (i >= 3) {
                std::printf("2 false\n");
                return 0;
            }
        }
        if (state == -1) {
            std::printf("3 false\n");
            return 0;
        }
    }
    p_nState = state;
    std::printf("======checkPointLightFocusMode return true=======\n");
    return 1;
}

int SONYCV7500SenseController::OpenPointLightFocus(int)
{
    return switchPointLight(true);
}

int SONYCV7500SenseController::ClosePointLightFocus(int)
{
    return switchPointLight(false);
}

int SONYCV7500SenseController::switchPointLight(bool p_bOpen)
{
    if (m_bPointLightSwitching) {
        return 1;
    }
    m_bPointLightSwitching = true;
    const char start[6] = {byteOf(0x81), 0x01, 0x7F, 0x01, 0x7F, byteOf(0xFF)};
    if (setParameterValue(start, 6) == 0) {
        ErrorPrintf(p_bOpen ? "set OpenPointLightFocus 1 falied\n" : "set ClosePointLightFocus 1 falied\n");
        m_bPointLightSwitching = false;
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    for (int i = 0; i < 10; ++i) {
        char frame[11] = {byteOf(0x81), 0x01, 0x7F, 0x7F, 0x02, 0x00, 0x00, 0x01, 0x00, 0x01, byteOf(0xFF)};
        if (i > 0) {
            const PointLightRegister& reg = kPointLightRegisters[i - 1];
            const int* value = p_bOpen ? reg.open : reg.closed;
            frame[5] = 0x0B;
            frame[6] = byteOf(reg.address[0]);
            frame[7] = byteOf(reg.address[1]);
            frame[8] = byteOf(value[0]);
            frame[9] = byteOf(value[1]);
        }
        if (setParameterValue(frame, 11) == 0) {
            ErrorPrintf(p_bOpen ? "set OpenPointLightFocus 2 falied\n" : "set ClosePointLightFocus 2 falied\n");
            m_bPointLightSwitching = false;
            return 0;
        }
        if (!p_bOpen) {
            SensorWait::wait(DrovelTime(0, 30000));
        }
    }
    if (p_bOpen) {
        SensorWait::wait(DrovelTime(0, 30000));
    }
    int state = -1;
    if (checkPointLightFocusMode(state) == 0) {
        ErrorPrintf(p_bOpen ? "checkPointLightFocusMode @openPointLightFocusMode failed"
                            : "checkPointLightFocusMode @closePointLightFocusMode failed");
        m_bPointLightSwitching = false;
        return 0;
    }
    if (state != (p_bOpen ? 1 : 0)) {
        if (p_bOpen) {
            ErrorPrintf("checkPointLightFocusMode value(%d) @openPointLightFocusMode failed", state);
        } else {
            ErrorPrintf("checkPointLightFocusMode value(%d) @closePointLightFocusMode failed", state);
        }
        m_bPointLightSwitching = false;
        return 0;
    }
    // The module takes the new register set only after a restart of the
    // whole device.
    const char* reason = p_bOpen ? "SensorController OpenPointLightFocus mode" : "SensorController ClosePointLightFocus mode";
    ErrorPrintf("reboot device: %s", reason);
    SystemHelper::rebootDevice(reason);
    return 1;
}

namespace CV7500_TOOL {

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

}  // namespace CV7500_TOOL
