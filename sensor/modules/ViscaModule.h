#ifndef SENSOR_MODULES_VISCAMODULE_H
#define SENSOR_MODULES_VISCAMODULE_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/ISensorController.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/ModuleDetail.h"
#include "sensor/modules/ModuleSerialPort.h"
#include "sensor/modules/ViscaExchange.h"
#include "sensor/modules/ViscaGetRow.h"
#include "sensor/modules/ViscaModuleProfile.h"
#include "sensor/modules/ViscaRule.h"
#include "sensor/modules/ViscaSetRow.h"

// Family base of the VISCA camera blocks (CMD7300, CMD8100_Old and CMD8100
// through ViscaCameraBlock, CMD8300 directly): the exchange on the block's
// line, the frames, the rule columns of a parameter row, the steps every
// parameter dispatch shares, the lens commands, the start-up settings and
// the port, the video-system register and the block's restart.
//
// A block is added with a ViscaModuleProfile and a table of rows: an id, its
// failure line, and either ViscaRule columns (guard, accepted values, frame)
// or, for a setting the columns cannot say, an operation of its own. Its
// dispatch finds the row with findRow and hands it to runSet / runGet.
template <class Base>
class ViscaModule : public Base {
public:
    ViscaModule(int p_nModuleId, const ViscaModuleProfile& p_module);

    int getMirrorValue(int& p_nValue) override;
    int IrisUp() override { return applyRule(kIrisUp, 0); }
    int IrisDown() override { return applyRule(kIrisDown, 0); }
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int UpdateParameters(std::string& p_strText) override;
    int getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength) override;
    int setParameterValue(const char* p_pCommand, int p_nLength) override;
    int initFactorySetting() override;

    int FocusUp() { return applyRule(kFocusUp, 0); }
    int FocusDown() { return applyRule(kFocusDown, 0); }
    int OnePushTrigger() { return applyRule(kOnePush, 0); }
    int getGeneration() const;

protected:
    static constexpr ViscaRule kIrisUp = {{}, {}, {ViscaRule::kValue, 0x0B, 0, 1, 0x02}};
    static constexpr ViscaRule kIrisDown = {{}, {}, {ViscaRule::kValue, 0x0B, 0, 1, 0x03}};
    static constexpr ViscaRule kFocusUp = {{}, {}, {ViscaRule::kValue, 0x08, 0, 1, 0x03}};
    static constexpr ViscaRule kFocusDown = {{}, {}, {ViscaRule::kValue, 0x08, 0, 1, 0x02}};
    static constexpr ViscaRule kOnePush = {{}, {}, {ViscaRule::kValue, 0x18, 0, 1, 0x01}};

    // ---- dispatch ----
    // Before init every id is refused (0); the core's ids come next, then
    // the IR light ids 57-63 every block shares. -1: the id is left to the
    // block's rows.
    int setCoreParameter(int p_nId, int p_nValue);
    // 0 before init; the value preset to 0, then as above.
    int getCoreParameter(int p_nId, int& p_nValue);
    template <class Row, std::size_t N>
    static const Row* findRow(const Row (&p_rows)[N], int p_nId);
    // The row's operation, or its rule; a failure logs the row's line with
    // p_szName, a success stores the value for the row's other id of the
    // same module state and pauses 30 ms.
    template <class Self, class Row>
    int runSet(Self& p_self, const Row& p_row, const char* p_szName, int p_nValue);
    // The row's getter, or p_nFixed when it has none.
    template <class Self, class Row>
    int runGet(Self& p_self, const Row& p_row, const char* p_szName, int p_nFixed, int& p_nValue);
    // The rule of the row of p_nId.
    template <class Row, std::size_t N>
    int applyRow(const Row (&p_rows)[N], int p_nId, int p_nValue);
    int applyRule(const ViscaRule& p_rule, int p_nValue);
    // The kept gates of a set table: each row whose rule waits for a mode
    // is sent again when a set of the mode's id opens it.
    template <class Row, std::size_t N>
    static std::vector<ISensorController::KeptGate> keptGatesOf(const Row (&p_rows)[N]);
    // True when the rule's range takes p_nValue.
    static bool accepts(const ViscaRule& p_rule, int p_nValue);
    // The cached value of p_nId sent again by p_rule, as a mode's set sends
    // what it takes: a value out of the rule's range is skipped with a line
    // (1), a value not cached is 0.
    int applyKept(const ViscaRule& p_rule, int p_nId);
    void logFailure(const char* p_szName, ViscaRule::Line p_eLine, int p_nValue);
    // The 30 ms pause after a successful parameter call; 1.
    int settled();

    // ---- frames ----
    int sendFrame(const std::string& p_strFrame);
    int sendValue(int p_nCategory, int p_nValue);
    // The second frame only when the first was acknowledged.
    int sendPair(const std::string& p_strFirst, const std::string& p_strSecond);
    int outOfRange(const char* p_szName, int p_nValue, ViscaRule::Wording p_eWording);
    // FE 01 1E 02 00 value sum FF to the IR light board on the same line.
    int lightBoard(int p_nValue);
    // 81 01 04 61 h FF, then 81 01 04 66 v FF; inverted for generation 4 blocks.
    int setMirrorFrames(const char* p_szName, int p_nMirror, bool p_bInverted);
    // The state byte (02 or 03) of the day/night inquiry; 0 logged otherwise,
    // the four reply bytes or byte 2 in the out-of-range line.
    int inquireDayNight(int& p_nByte, const char* p_szFailed, bool p_bAllBytes);

    // ---- start-up ----
    // Prints the start-up line, reads the detail keys "RS485", "isInfrared"
    // (and "generation" where the profile says) and the parameter key
    // "RS485"; 0 logged when one is missing.
    int readModuleSettings(const ModuleConfigure& p_objModule, std::string& p_strDevice, std::string& p_strSettings);
    // Opens p_strDevice with the four numbers of p_strSettings.
    int openPort(const std::string& p_strDevice, const std::string& p_strSettings);
    // The port steps with the texts of the family.
    ModuleSerialPort serialPort();

    // ---- video system ----
    bool isSupportedVideoSystem(int p_nVideoSystem);
    // Register byte 3 of the 81 09 04 24 72 FF reply; 0 (logged) when the
    // block gave no well-formed reply.
    int inquireVideoRegister(int& p_nByte);
    // Writes the register byte p_nExpected for p_nVideoSystem.
    virtual int writeVideoRegister(int p_nVideoSystem, int p_nExpected);
    // True when the block restarts even with the register already right.
    virtual bool restartsWhenUnchanged();
    // FE 05 03 01 01 0A FF, then the block's 20 s restart.
    virtual int restartModule();
    // Writes p_pFrame outside the exchange; all of it written: 20 s and a drain.
    int restartWith(const char* p_pFrame, int p_nLength);

    const ViscaModuleProfile& m_module;
    ViscaExchange m_objExchange;
    int m_nGeneration;

private:
    static const ViscaSetRow<ISensorController> kLightSetRows[];
    static const ViscaGetRow<ISensorController> kLightGetRows[];
};

template <class Base>
const ViscaSetRow<ISensorController> ViscaModule<Base>::kLightSetRows[] = {
    {57, &ISensorController::setNearLight, "setNearLight", ViscaRule::kError, {}},
    {58, &ISensorController::setMiddleLight, nullptr, ViscaRule::kNoLine, {}},
    {59, &ISensorController::setFarLight, "setFarLight", ViscaRule::kError, {}},
    {60, &ISensorController::setDTNTime_H, "setDTNTime_H failed", ViscaRule::kWhole, {}},
    {61, &ISensorController::setDTNTime_M, "setDTNTime_M failed", ViscaRule::kWhole, {}},
    {62, &ISensorController::setNTDTime_H, "setNTDTime_H failed", ViscaRule::kWhole, {}},
    {63, &ISensorController::setNTDTime_M, "setNTDTime_M failed", ViscaRule::kWhole, {}},
};

template <class Base>
const ViscaGetRow<ISensorController> ViscaModule<Base>::kLightGetRows[] = {
    {57, &ISensorController::getNearLight, "getNearLight", ViscaRule::kError},
    {58, &ISensorController::getMiddleLight, "getMiddleLight", ViscaRule::kError},
    {59, &ISensorController::getFarLight, "getFarLight", ViscaRule::kError},
    {60, &ISensorController::getDTNTime_H, "getDTNTime_H failed", ViscaRule::kWhole},
    {61, &ISensorController::getDTNTime_M, "getDTNTime_M failed", ViscaRule::kWhole},
    {62, &ISensorController::getNTDTime_H, "getNTDTime_H failed", ViscaRule::kWhole},
    {63, &ISensorController::getNTDTime_M, "getNTDTime_M failed", ViscaRule::kWhole},
};

template <class Base>
ViscaModule<Base>::ViscaModule(int p_nModuleId, const ViscaModuleProfile& p_module)
    : Base(p_nModuleId), m_module(p_module), m_objExchange(*this, p_module.exchange), m_nGeneration(3)
{
    this->setSensorConfigVersion(p_module.configVersion);
    this->setSensorConfigVersion2(p_module.configVersion2);
}

template <class Base>
int ViscaModule<Base>::getGeneration() const
{
    return m_nGeneration;
}

// ---- dispatch ----

template <class Base>
int ViscaModule<Base>::setCoreParameter(int p_nId, int p_nValue)
{
    if (this->m_SensorStatus != ISensorController::InitSuccess) {
        return 0;
    }
    const int result = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (result != -1) {
        return result;
    }
    const ViscaSetRow<ISensorController>* light = findRow(kLightSetRows, p_nId);
    return light != nullptr ? runSet(*this, *light, light->name, p_nValue) : -1;
}

template <class Base>
int ViscaModule<Base>::getCoreParameter(int p_nId, int& p_nValue)
{
    if (this->m_SensorStatus != ISensorController::InitSuccess) {
        return 0;
    }
    p_nValue = 0;
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    const ViscaGetRow<ISensorController>* light = findRow(kLightGetRows, p_nId);
    return light != nullptr ? runGet(*this, *light, light->name, 0, p_nValue) : -1;
}

template <class Base>
template <class Row, std::size_t N>
const Row* ViscaModule<Base>::findRow(const Row (&p_rows)[N], int p_nId)
{
    for (const Row& row : p_rows) {
        if (row.id == p_nId) {
            return &row;
        }
    }
    return nullptr;
}

template <class Base>
template <class Self, class Row>
int ViscaModule<Base>::runSet(Self& p_self, const Row& p_row, const char* p_szName, int p_nValue)
{
    const int done =
        p_row.operation != nullptr ? (p_self.*(p_row.operation))(p_nValue) : applyRule(p_row.rule, p_nValue);
    if (done == 0) {
        logFailure(p_szName, p_row.line, p_nValue);
        return 0;
    }
    // The other id of the module state holds what the module now holds, so
    // that a start applying both leaves the last one set.
    if (p_row.sameState != 0) {
        this->followValue(p_row.sameState, p_nValue);
    }
    return settled();
}

template <class Base>
template <class Self, class Row>
int ViscaModule<Base>::runGet(Self& p_self, const Row& p_row, const char* p_szName, int p_nFixed, int& p_nValue)
{
    if (p_row.getter == nullptr) {
        p_nValue = p_nFixed;
    } else if ((p_self.*(p_row.getter))(p_nValue) == 0) {
        logFailure(p_szName, p_row.line, p_nValue);
        return 0;
    }
    return settled();
}

template <class Base>
template <class Row, std::size_t N>
int ViscaModule<Base>::applyRow(const Row (&p_rows)[N], int p_nId, int p_nValue)
{
    const Row* row = findRow(p_rows, p_nId);
    return row != nullptr ? applyRule(row->rule, p_nValue) : 0;
}

template <class Base>
int ViscaModule<Base>::applyRule(const ViscaRule& p_rule, int p_nValue)
{
    // The range first: a value out of it is refused whatever the mode, so
    // that no closed gate lets it into the cache.
    const ViscaRule::Accepted& accepted = p_rule.accepted;
    if (!accepts(p_rule, p_nValue)) {
        return outOfRange(accepted.name, p_nValue, accepted.wording);
    }
    if (p_rule.guard.id >= 0) {
        int mode = 0;
        if (this->getParameter(p_rule.guard.id, mode) == 0) {
            return 0;
        }
        if (mode < 0 || mode > 31 || (p_rule.guard.modes & (1u << mode)) == 0) {
            return 1;
        }
    }
    const ViscaRule::Frame& frame = p_rule.frame;
    if (frame.form == ViscaRule::kNoFrame) {
        return 1;
    }
    const int byte = p_nValue * frame.mul / frame.div + frame.add;
    if (frame.form == ViscaRule::kNibbles) {
        return sendFrame(ViscaExchange::nibbleFrame(frame.category, byte));
    }
    if (frame.form == ViscaRule::kLastByte) {
        return sendFrame(ViscaExchange::commandFrame({frame.category, 0x00, 0x00, 0x00, byte}));
    }
    return sendValue(frame.category, byte);
}

template <class Base>
template <class Row, std::size_t N>
std::vector<ISensorController::KeptGate> ViscaModule<Base>::keptGatesOf(const Row (&p_rows)[N])
{
    std::vector<ISensorController::KeptGate> gates;
    for (const Row& row : p_rows) {
        if (row.operation == nullptr && row.rule.guard.id >= 0) {
            gates.push_back({row.rule.guard.id, row.id, row.rule.guard.modes});
        }
    }
    return gates;
}

template <class Base>
bool ViscaModule<Base>::accepts(const ViscaRule& p_rule, int p_nValue)
{
    const ViscaRule::Accepted& accepted = p_rule.accepted;
    return accepted.name == nullptr || (p_nValue >= accepted.low && p_nValue <= accepted.high) ||
           (p_nValue >= 0 && p_nValue <= 31 && (accepted.also & (1u << p_nValue)) != 0);
}

template <class Base>
int ViscaModule<Base>::applyKept(const ViscaRule& p_rule, int p_nId)
{
    int value = 0;
    if (this->getParameter(p_nId, value) == 0) {
        return 0;
    }
    if (!accepts(p_rule, value)) {
        this->ErrorPrintf("kept value (%d,%d) out of range, not sent", p_nId, value);
        return 1;
    }
    return applyRule(p_rule, value);
}

template <class Base>
void ViscaModule<Base>::logFailure(const char* p_szName, ViscaRule::Line p_eLine, int p_nValue)
{
    if (p_szName == nullptr) {
        return;
    }
    switch (p_eLine) {
    case ViscaRule::kError: this->ErrorPrintf("%s error,value is %d", p_szName, p_nValue); break;
    case ViscaRule::kFailed: this->ErrorPrintf("%s failed,value is %d", p_szName, p_nValue); break;
    case ViscaRule::kWhole: this->ErrorPrintf("%s", p_szName); break;
    case ViscaRule::kNoLine: break;
    }
}

template <class Base>
int ViscaModule<Base>::settled()
{
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

// ---- frames ----

template <class Base>
int ViscaModule<Base>::sendFrame(const std::string& p_strFrame)
{
    return this->setParameterValue(p_strFrame.data(), static_cast<int>(p_strFrame.size()));
}

template <class Base>
int ViscaModule<Base>::sendValue(int p_nCategory, int p_nValue)
{
    return sendFrame(ViscaExchange::commandFrame({p_nCategory, p_nValue}));
}

template <class Base>
int ViscaModule<Base>::sendPair(const std::string& p_strFirst, const std::string& p_strSecond)
{
    if (sendFrame(p_strFirst) == 0) {
        return 0;
    }
    return sendFrame(p_strSecond);
}

template <class Base>
int ViscaModule<Base>::outOfRange(const char* p_szName, int p_nValue, ViscaRule::Wording p_eWording)
{
    if (p_eWording == ViscaRule::kIsOutOfRange) {
        this->ErrorPrintf("%s(%d) is out of range", p_szName, p_nValue);
    } else {
        this->ErrorPrintf("%s(%d) out of range", p_szName, p_nValue);
    }
    return 0;
}

template <class Base>
int ViscaModule<Base>::lightBoard(int p_nValue)
{
    char frame[8] = {static_cast<char>(0xFE), 0x01, 0x1E, 0x02, 0x00, static_cast<char>(p_nValue), 0,
                     static_cast<char>(0xFF)};
    this->computeSum(frame, 8);
    return this->setParameterValue(frame, 8);
}

template <class Base>
int ViscaModule<Base>::setMirrorFrames(const char* p_szName, int p_nMirror, bool p_bInverted)
{
    // h, v of the two frames; generation 4 blocks have them the other way.
    static const int kFrames[4][2] = {{0x03, 0x03}, {0x02, 0x03}, {0x03, 0x02}, {0x02, 0x02}};
    if (p_nMirror < 0 || p_nMirror > 3) {
        return outOfRange(p_szName, p_nMirror, ViscaRule::kIsOutOfRange);
    }
    const int flip = p_bInverted ? 0x01 : 0x00;
    return sendPair(ViscaExchange::commandFrame({0x61, kFrames[p_nMirror][0] ^ flip}),
                    ViscaExchange::commandFrame({0x66, kFrames[p_nMirror][1] ^ flip}));
}

template <class Base>
int ViscaModule<Base>::inquireDayNight(int& p_nByte, const char* p_szFailed, bool p_bAllBytes)
{
    const std::string inquiry = ViscaExchange::inquiryFrame({0x01});
    char reply[4] = {0, 0, 0, 0};
    if (this->getParameterValue(inquiry.data(), static_cast<int>(inquiry.size()), reply, 4) == 0) {
        this->ErrorPrintf("%s", p_szFailed);
        return 0;
    }
    const int state = static_cast<unsigned char>(reply[2]);
    if (ViscaExchange::isInquiryReply(reply, 4) && (state == 0x02 || state == 0x03)) {
        p_nByte = state;
        return 1;
    }
    if (p_bAllBytes) {
        this->ErrorPrintf("get daynight value out of range:0x%x,0x%x,0x%x,0x%x", static_cast<unsigned char>(reply[0]),
                          static_cast<unsigned char>(reply[1]), state, static_cast<unsigned char>(reply[3]));
    } else {
        this->ErrorPrintf("get daynight value out of range value = %d", state);
    }
    return 0;
}

// ---- fixed answers ----

template <class Base>
int ViscaModule<Base>::getMirrorValue(int& p_nValue)
{
    int value = 0;
    if (this->getParameter(m_module.mirrorId, value) == 0) {
        return 0;
    }
    p_nValue = value;
    return 1;
}

template <class Base>
int ViscaModule<Base>::UpdateParameters(std::string&)
{
    return 1;
}

template <class Base>
int ViscaModule<Base>::initFactorySetting()
{
    return 1;
}

// ---- exchange ----

template <class Base>
int ViscaModule<Base>::setParameterValue(const char* p_pCommand, int p_nLength)
{
    if (this->m_pUARTController.isNull()) {
        return 0;
    }
    return m_objExchange.command(*this->m_pUARTController, this->m_nUartFd, this->m_objUartMutex, this->m_pRecvBuf,
                                 p_pCommand, p_nLength);
}

template <class Base>
int ViscaModule<Base>::getParameterValue(const char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength)
{
    if (this->m_pUARTController.isNull()) {
        return 0;
    }
    return m_objExchange.inquiry(*this->m_pUARTController, this->m_nUartFd, this->m_objUartMutex, this->m_pRecvBuf,
                                 p_pCommand, p_nLength, p_pReply, p_nReplyLength);
}

template <class Base>
int ViscaModule<Base>::NotifySensorInitComplate()
{
    static const char kNotice[] = {static_cast<char>(0x81), 0x09, 0x04, 0x22, static_cast<char>(0xFF)};
    const int written =
        !this->m_pUARTController.isNull() ? this->m_pUARTController->writePort(this->m_nUartFd, kNotice, 5) : -1;
    if (written == 5) {
        return 1;
    }
    this->ErrorPrintf("send @NotifySensorInitComplate failed,nRet=%d", written);
    SensorWait::wait(DrovelTime(1, 0));
    return 0;
}

// ---- start-up ----

template <class Base>
int ViscaModule<Base>::readModuleSettings(const ModuleConfigure& p_objModule, std::string& p_strDevice,
                                          std::string& p_strSettings)
{
    std::printf("__%s::init,ModuleConfigure is(%s,%s)\n", m_module.className, p_objModule.getDetail().c_str(),
                p_objModule.getParameters().c_str());
    this->m_bIsCameraModule = true;
    const ModuleSerialPort port = serialPort();
    ModuleDetail module(*this);
    if (module.parse(p_objModule.getDetail()) == 0 || port.readDevice(module.parser(), "RS485", p_strDevice) == 0 ||
        module.readNumber("isInfrared", this->m_nIsInfrared) == 0) {
        return 0;
    }
    const ModuleParameterParser& detail = module.parser();
    std::string text;
    if (m_module.readsGeneration) {
        if (detail.getValue("generation", text) == 0) {
            this->ErrorPrintf("get generation from detail failed");
            m_nGeneration = 0;
        } else {
            m_nGeneration = static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
        }
        std::printf("m_nGeneration=%d\n", m_nGeneration);
    }
    return port.readSettings(p_objModule.getParameters(), "RS485", p_strSettings);
}

template <class Base>
int ViscaModule<Base>::openPort(const std::string& p_strDevice, const std::string& p_strSettings)
{
    return serialPort().open(this->m_pUARTController, p_strDevice, p_strSettings, this->m_nUartFd);
}

template <class Base>
ModuleSerialPort ViscaModule<Base>::serialPort()
{
    return ModuleSerialPort(*this, ModuleSerialPort::kRS485Texts);
}

// ---- video system ----

template <class Base>
bool ViscaModule<Base>::isSupportedVideoSystem(int p_nVideoSystem)
{
    if (p_nVideoSystem == 0 || p_nVideoSystem == 1) {
        return true;
    }
    this->ErrorPrintf("video system(%d) not supported", p_nVideoSystem);
    return false;
}

template <class Base>
int ViscaModule<Base>::inquireVideoRegister(int& p_nByte)
{
    const std::string inquiry = ViscaExchange::inquiryFrame({0x24, 0x72});
    char reply[5] = {0, 0, 0, 0, 0};
    if (this->getParameterValue(inquiry.data(), static_cast<int>(inquiry.size()), reply, 5) == 0 ||
        !ViscaExchange::isInquiryReply(reply, 5)) {
        this->ErrorPrintf("get sensor video system failed");
        return 0;
    }
    p_nByte = static_cast<unsigned char>(reply[3]);
    return 1;
}

template <class Base>
int ViscaModule<Base>::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution&)
{
    if (!isSupportedVideoSystem(p_nVideoSystem)) {
        return 0;
    }
    if (m_module.videoPause) {
        SensorWait::wait(DrovelTime(0, 100));
    }
    int current = 0;
    if (inquireVideoRegister(current) == 0) {
        return 0;
    }
    const int expected = p_nVideoSystem == 1 ? m_module.palRegister : m_module.ntscRegister;
    if (current == expected && !restartsWhenUnchanged()) {
        std::printf("Video system not change!\n");
        return 1;
    }
    if (current != expected) {
        std::printf("set video system,nValue=%d,szRecv[3]=%d\n", expected, current);
        if (writeVideoRegister(p_nVideoSystem, expected) == 0) {
            return 0;
        }
    }
    return restartModule();
}

template <class Base>
int ViscaModule<Base>::writeVideoRegister(int, int p_nExpected)
{
    return sendFrame(ViscaExchange::commandFrame({0x24, 0x72, 0x00, p_nExpected}));
}

template <class Base>
bool ViscaModule<Base>::restartsWhenUnchanged()
{
    return false;
}

template <class Base>
int ViscaModule<Base>::restartModule()
{
    static const char kRestart[] = {static_cast<char>(0xFE), 0x05, 0x03, 0x01, 0x01, 0x0A, static_cast<char>(0xFF)};
    return restartWith(kRestart, 7);
}

template <class Base>
int ViscaModule<Base>::restartWith(const char* p_pFrame, int p_nLength)
{
    const int written = !this->m_pUARTController.isNull()
                            ? this->m_pUARTController->writePort(this->m_nUartFd, p_pFrame, p_nLength)
                            : -1;
    if (written != p_nLength) {
        SensorWait::wait(DrovelTime(1, 0));
        return 0;
    }
    std::printf("Restarting sensor\n");
    SensorWait::wait(DrovelTime(20, 0));
    this->clearUartBuffer();
    return 1;
}

#endif
