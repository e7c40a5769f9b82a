/*
 * Drives a camera module through ASCII register commands, with the differences between modules
 * taken from a profile. Host writes and reads pass a status check and the general controller
 * first; writes then become register commands over the link, while most reads are answered from
 * the profile. Several writes depend on other kept parameters, fetched with getParameter, and
 * report success without sending when another setting holds them back. Start-up checks the
 * configuration, opens the port and starts a thread that polls the day/night state. That thread
 * and the host calls share the port, the receive buffer and the link's mutex.
 */
#include "sensor/modules/AsciiRegisterModule.h"

#include <cstdio>

#include "sensor/core/IdManager.h"
#include "sensor/core/SensorWait.h"
#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "sensor/modules/ModuleDetail.h"
#include "sensor/modules/ModuleGpioLines.h"
#include "sensor/modules/ModuleSerialPort.h"
#include "sensor/modules/ModuleValueRange.h"
#include "technic/DVNew.h"
#include "technic/GlobalEnv.h"

namespace {

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

// Mirror (registers FF30 and FF31), the same on every module of the family.
const AsciiModuleProfile::Choice kMirror = {0, 3, {nullptr, false},
                                            {{":WFF3000", ":WFF3100"},
                                             {":WFF3101", ":WFF3001"},
                                             {":WFF3102", ":WFF3001"},
                                             {":WFF3100", ":WFF3001"}}};
// The refusal text has no conversion for the value; printf ignores the surplus argument.
const AsciiModuleProfile::Choice kWhiteBalance = {0, 1, {"setWBMode is out of range\n", true},
                                                  {{":WFBFF00", nullptr}, {":WFBFF08", nullptr}}};
// Day/night sensitivity in camera modes 2 and 3 (register FCC8).
const char* const kSensitivityCodes[2][3] = {{":WFCC810", ":WFCC810", ":WFCC820"},
                                             {":WFCC811", ":WFCC821", ":WFCC831"}};
// Last command of focus modes 2, 3 and 4, in that order.
const char* const kFocusLast[] = {":WF8E005", ":WF8E003", ":WF8E001"};

}  // namespace

// The link and m_rLinkMutex must be given the same mutex, since drainAfterChange and the stop text
// rely on shutting out the link's exchanges. The thread object is only created here;
// initController starts it once the port is open.
template <class Base>
AsciiRegisterModule<Base>::AsciiRegisterModule(int p_nModuleId, const AsciiModuleProfile& p_profile)
    : Base(p_nModuleId),
      m_profile(p_profile),
      m_objLink(*this, p_profile.start.ownLinkMutex ? m_commMutex : this->m_objUartMutex),
      m_pGetDNThread(new (__FILE_NAME__, __LINE__) GThread(bind(&AsciiRegisterModule::getDNbody, this), "getDN",
                                                          &GThread::emptyFun, &GThread::emptyFun)),
      m_rLinkMutex(p_profile.start.ownLinkMutex ? m_commMutex : this->m_objUartMutex)
{
    this->m_bBaseDNSwitch = false;
    // The core's stop text goes out under the link's mutex, so it never
    // falls inside an exchange of the poll or of a host call.
    this->m_pUartFrameMutex = &m_rLinkMutex;
    for (const AsciiModuleProfile::IdRange& range : p_profile.ids) {
        // Unused rows of the fixed-size table are zero-filled and skipped.
        if (range.type != 0) {
            this->m_pIdManager->addParameterId(range.type, range.first, range.last);
        }
    }
    this->setSensorConfigVersion(p_profile.start.configVersion);
    this->setSensorConfigVersion2(p_profile.start.configVersion2);
}

template <class Base>
AsciiRegisterModule<Base>::~AsciiRegisterModule() noexcept(false)
{
}

// The stop request comes first because the poll body spends its pauses of one to three seconds in
// m_objWait. It is cleared after the thread has been stopped, so that a later start does not meet
// an old request.
template <class Base>
void AsciiRegisterModule<Base>::stopGetDNThread()
{
    m_objWait.requestStop();
    m_pGetDNThread->stop();
    m_objWait.clearStop();
}

// ---------------------------------------------------------------- link

template <class Base>
std::string AsciiRegisterModule<Base>::assembleString(const std::string& p_strPrefix, unsigned int p_nValue,
                                                      int p_nDigits)
{
    return AsciiRegisterLink::assembleString(p_strPrefix, p_nValue, p_nDigits);
}

template <class Base>
int AsciiRegisterModule<Base>::ascToHex(const std::string& p_strText)
{
    return AsciiRegisterLink::ascToHex(p_strText);
}

template <class Base>
int AsciiRegisterModule<Base>::sendData(const std::string& p_strCommand)
{
    // Until initController has opened the port there is no controller to dereference; the command
    // then fails without a log entry.
    if (this->m_pUARTController.isNull()) {
        return 0;
    }
    return m_objLink.sendData(*this->m_pUARTController, this->m_nUartFd, this->m_pRecvBuf, p_strCommand);
}

template <class Base>
int AsciiRegisterModule<Base>::recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue)
{
    if (this->m_pUARTController.isNull()) {
        return 0;
    }
    return m_objLink.recvData(*this->m_pUARTController, this->m_nUartFd, this->m_pRecvBuf, p_strCommand, p_nDigits,
                              p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::sendValue(const char* p_szPrefix, unsigned int p_nValue, int p_nDigits)
{
    return sendData(assembleString(p_szPrefix, p_nValue, p_nDigits));
}

// The second command goes out only after the first was confirmed. Each one takes the link's mutex
// by itself, so a poll read may fall between the two, and a failure of the second leaves the first
// in effect.
template <class Base>
int AsciiRegisterModule<Base>::sendPair(const char* p_szFirst, const char* p_szSecond)
{
    return sendData(p_szFirst) != 0 && sendData(p_szSecond) != 0 ? 1 : 0;
}

// ---------------------------------------------------------------- dispatch

template <class Base>
int AsciiRegisterModule<Base>::setParameterToSensor(int p_nId, int p_nValue)
{
    if (this->m_SensorStatus != ISensorController::InitSuccess) {
        return 0;
    }
    // The qualified call runs the general controller's own version, whatever Base may override.
    // Its answer -1 means that the id was not handled there and is left to this module; any other
    // answer is final.
    const int base = ISensorController::setParameterToSensor(p_nId, p_nValue);
    if (base != -1) {
        return base;
    }
    const int result = applyParameter(p_nId, p_nValue);
    // Only a result of exactly 1 earns the pause below; other results are handed on at once.
    if (result != 1) {
        return result;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

template <class Base>
int AsciiRegisterModule<Base>::getParameterFromSensor(int p_nId, int& p_nValue)
{
    if (this->m_SensorStatus != ISensorController::InitSuccess) {
        return 0;
    }
    // Here nonzero means answered, unlike the write path, where -1 marks an id that is left over.
    if (ISensorController::getParameterFromSensor(p_nId, p_nValue) != 0) {
        return 1;
    }
    if (readParameter(p_nId, p_nValue) == 0) {
        return 0;
    }
    SensorWait::wait(DrovelTime(0, 30000));
    return 1;
}

// The order decides: ids answered by an operation come before the infrared rule, and that before
// the table, so a table entry for such an id is not reached. A profile id of 0 means not used,
// hence the tests for a positive id. On an unknown id p_nValue stays as it was.
template <class Base>
int AsciiRegisterModule<Base>::readParameter(int p_nId, int& p_nValue)
{
    if (p_nId > 0 && p_nId == m_profile.reads.focusModeId) {
        return getFocusMode(p_nValue);
    }
    if (p_nId > 0 && p_nId == m_profile.reads.tnfModeId) {
        return this->getTNFMode(p_nValue);
    }
    if (p_nId == 6 && m_profile.reads.cameraModeByInfrared) {
        // Without an infrared board (0) camera mode 2 is reported, with one mode 0.
        p_nValue = this->m_nIsInfrared == 0 ? 2 : 0;
        return 1;
    }
    // The bounds are tested before the table is indexed; it must hold kAnswers entries.
    if (p_nId < 0 || p_nId >= AsciiModuleProfile::kAnswers ||
        m_profile.reads.answers[p_nId] == AsciiModuleProfile::kNoAnswer) {
        return 0;
    }
    p_nValue = m_profile.reads.answers[p_nId];
    return 1;
}

// ---------------------------------------------------------------- writes

template <class Base>
int AsciiRegisterModule<Base>::refuse(const AsciiModuleProfile::Refusal& p_refusal, int p_nValue)
{
    if (p_refusal.text == nullptr) {
        return 0;
    }
    if (!p_refusal.console) {
        this->ErrorPrintf(p_refusal.text, p_nValue);
    } else if (printing()) {
        std::printf(p_refusal.text, p_nValue);
    }
    return 0;
}

// Sends a scaled value in up to three parts. The trace comes before the range test, so refused
// values are printed too. The picture mode is looked up before the lead command, so a failed
// lookup sends nothing; a failure later leaves the parts already sent in effect.
template <class Base>
int AsciiRegisterModule<Base>::writeScaled(const AsciiModuleProfile::Scaled* p_pRow, int p_nValue)
{
    if (p_pRow == nullptr) {
        return 0;
    }
    if (p_pRow->trace != nullptr && printing()) {
        std::printf(p_pRow->trace, p_nValue);
    }
    if (!inRange(p_nValue, p_pRow->low, p_pRow->high)) {
        return refuse(p_pRow->refusal, p_nValue);
    }
    const char* first = p_pRow->parts[0].prefix;
    if (p_pRow->pictureTwin != nullptr) {
        int picMode = 0;
        if (this->getParameter(15, picMode) == 0) {
            return 0;
        }
        first = picMode == 0 ? first : p_pRow->pictureTwin;
    }
    if (p_pRow->lead != nullptr && sendData(p_pRow->lead) == 0) {
        return 0;
    }
    // The first part without a prefix ends the list, so used parts must stand in front.
    for (const AsciiModuleProfile::Scaled::Part& part : p_pRow->parts) {
        if (part.prefix == nullptr) {
            break;
        }
        // Multiplying before the integer division keeps the precision: with mul 255, div 100 and
        // add 0, the value 50 gives 12750 / 100 = 127, sent as 7F. A part that has a prefix needs
        // a div other than 0.
        const int data = p_nValue * part.mul / part.div + part.add;
        // The address comparison picks out the first part, the only one whose prefix the picture
        // mode can replace.
        if (sendValue(&part == p_pRow->parts ? first : part.prefix, static_cast<unsigned int>(data)) == 0) {
            return 0;
        }
    }
    return 1;
}

template <class Base>
int AsciiRegisterModule<Base>::writeChoice(const AsciiModuleProfile::Choice* p_pRow, int p_nValue)
{
    if (p_pRow == nullptr) {
        return 0;
    }
    if (!inRange(p_nValue, p_pRow->low, p_pRow->high)) {
        return refuse(p_pRow->refusal, p_nValue);
    }
    // The table starts at low, not at 0. It has six rows, so high may exceed low by at most 5.
    const char* const* commands = p_pRow->commands[p_nValue - static_cast<int>(p_pRow->low)];
    return commands[1] == nullptr ? sendData(commands[0]) : sendPair(commands[0], commands[1]);
}

template <class Base>
int AsciiRegisterModule<Base>::setBrightness(int p_nValue)
{
    return writeScaled(m_profile.writes.brightness, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setSharpness(int p_nValue)
{
    return writeScaled(m_profile.writes.sharpness, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setSaturation(int p_nValue)
{
    return writeScaled(m_profile.writes.saturation, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setNightColor(int p_nValue)
{
    return writeScaled(m_profile.writes.nightColor, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setHoriSharpness(int p_nValue)
{
    return writeScaled(m_profile.writes.horiSharpness, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setFocusDistance(int p_nValue)
{
    return writeChoice(m_profile.writes.focusDistances, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setWBMode(int p_nValue)
{
    return writeChoice(&kWhiteBalance, p_nValue);
}

// The range is tested here as well, so that the refusal carries the profile's text; the shared
// table has none. Value 2 sends ":WFF3102" and then ":WFF3001".
template <class Base>
int AsciiRegisterModule<Base>::setMirror(int p_nValue)
{
    if (!inRange(p_nValue, kMirror.low, kMirror.high)) {
        return refuse({m_profile.writes.mirrorRefusal, false}, p_nValue);
    }
    return writeChoice(&kMirror, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setFocusMode(int p_nMode)
{
    // A module with its own table follows that table's range and refusal; the sequence below is
    // for modules without one.
    if (m_profile.writes.focusModes != nullptr) {
        return writeChoice(m_profile.writes.focusModes, p_nMode);
    }
    // Registers FF0E and F8E0: every mode but 0 first clears both. A mode
    // outside 0-4 is refused before anything is sent.
    if (!inRange(p_nMode, 0, 4)) {
        return 0;
    }
    if (p_nMode == 0) {
        return sendPair(":WF8E000", ":WFF0E08");
    }
    if (sendPair(":WFF0E00", ":WF8E000") == 0) {
        return 0;
    }
    // Mode 1 is the cleared state itself. Modes 2 to 4 add one command: mode 3 takes entry 1,
    // ":WF8E003".
    return p_nMode == 1 ? 1 : sendData(kFocusLast[p_nMode - 2]);
}

// The module is not asked: the answer is the profile's fixed one, whatever mode was set.
template <class Base>
int AsciiRegisterModule<Base>::getFocusMode(int& p_nMode)
{
    p_nMode = m_profile.reads.focusModeAnswer;
    return 1;
}

// Turns a shutter index into the code behind ":WFCC9". With a code table and low 1, index 3 takes
// codes[2]; without a table the offset is added. Callers take any negative result as out of range,
// so valid codes must not be negative.
template <class Base>
int AsciiRegisterModule<Base>::getFixShutterValue(int p_nIndex)
{
    const AsciiModuleProfile::FixShutter& rule = m_profile.writes.fixShutter;
    if (!inRange(p_nIndex, rule.low, rule.high)) {
        return -1;
    }
    return rule.codes != nullptr ? rule.codes[p_nIndex - static_cast<int>(rule.low)] : p_nIndex + rule.offset;
}

// Each row names a deciding id, the id it gates, and the deciding values at which the gated one
// may go out. The rows must agree with the tests in setMaxGain (7), setWDR (8) and setBackLight
// (11), which return 1 without sending while the gate is closed. The list is built at the first
// call and shared by reference afterwards.
template <class Base>
const std::vector<ISensorController::KeptGate>& AsciiRegisterModule<Base>::cameraModeGates()
{
    static const std::vector<ISensorController::KeptGate> kGates = {
        {6, 7, ISensorController::openAt({0, 1, 4})},
        {6, 8, ISensorController::openAt({0, 1, 2, 3})},
        // Only 1 holds the other back; any other value lets it go.
        {11, 8, ~ISensorController::openAt({1}), true},
        {8, 11, ~ISensorController::openAt({1}), true},
    };
    return kGates;
}

template <class Base>
int AsciiRegisterModule<Base>::setFixShutter(int p_nValue)
{
    // The range first: a value out of it is refused in any mode.
    const AsciiModuleProfile::FixShutter& rule = m_profile.writes.fixShutter;
    const int code = getFixShutterValue(p_nValue);
    if (code < 0) {
        return refuse(rule.refusal, p_nValue);
    }
    int mode = 0;
    if (this->getParameter(rule.modeId, mode) == 0) {
        return 0;
    }
    // Outside the fixed mode the shutter has no effect yet, so this counts as success;
    // fixedShutterMode sends the kept index when camera mode 4 is set.
    if (mode != rule.fixedMode) {
        return 1;
    }
    return sendValue(":WFCC9", static_cast<unsigned int>(code));
}

// Sets camera mode 4 and then the shutter kept under id 10. With checkedFirst a missing index
// stops the call before the mode command; otherwise it is noticed only once the mode is set.
template <class Base>
int AsciiRegisterModule<Base>::fixedShutterMode()
{
    int index = 0;
    if (m_profile.writes.fixShutter.checkedFirst && this->getParameter(10, index) == 0) {
        return 0;
    }
    if (sendData(":WFCC807") == 0 || this->getParameter(10, index) == 0) {
        return 0;
    }
    // A kept shutter out of range (a file of an older version) is skipped:
    // the mode is set all the same.
    const int code = getFixShutterValue(index);
    if (code < 0) {
        this->ErrorPrintf("kept value (10,%d) out of range, not sent", index);
        return 1;
    }
    return sendValue(":WFCC9", static_cast<unsigned int>(code));
}

// Modes 2 and 3 share register FCC8 with the day/night sensitivity, so the kept sensitivity (id 9)
// must be readable and is sent along with the mode. The codes must stay in step with
// kSensitivityCodes: mode 3 with sensitivity 2 sends ":WFCC821" on either path. An unknown mode is
// refused before anything is sent.
template <class Base>
int AsciiRegisterModule<Base>::setCameraMode(int p_nValue)
{
    int sensitivity = 0;
    int result = 0;
    switch (p_nValue) {
    case 0:
    case 1:
        result = sendPair(p_nValue == 0 ? ":WFCC800" : ":WFCC801", ":WFFE6C0");
        break;
    case 2:
        if (this->getParameter(9, sensitivity) == 0) {
            return 0;
        }
        // Sensitivities 1 and 2 share one code in mode 2.
        result = sendData(sensitivity == 3 ? ":WFCC820" : ":WFCC810");
        break;
    case 3:
        if (this->getParameter(9, sensitivity) == 0) {
            return 0;
        }
        result = sendData(sensitivity == 3 ? ":WFCC831" : (sensitivity == 2 ? ":WFCC821" : ":WFCC811"));
        break;
    case 4:
        result = fixedShutterMode();
        break;
    default:
        return 0;
    }
    if (result != 0 && m_profile.writes.printsCameraMode && printing()) {
        std::printf("set cameramode %d \n", p_nValue);
    }
    return result;
}

// The sensitivity has a register code only in camera modes 2 and 3. In other modes the call
// succeeds without sending, and setCameraMode picks up the kept value when such a mode is chosen.
template <class Base>
int AsciiRegisterModule<Base>::setDNSensitivity(int p_nValue)
{
    if (!inRange(p_nValue, 1, 3)) {
        return 0;
    }
    int mode = 0;
    if (this->getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode != 2 && mode != 3) {
        return 1;
    }
    // Mode 3 with value 2 reads row 1, column 1: ":WFCC821". The two tests above keep both indexes
    // inside the table.
    return sendData(kSensitivityCodes[mode - 2][p_nValue - 1]);
}

// Camera modes 2 and 3 hold the gain back, so nothing is sent and 1 is returned. The range is
// tested before that, so a bad value is refused in any mode.
template <class Base>
int AsciiRegisterModule<Base>::setMaxGain(int p_nValue)
{
    if (!inRange(p_nValue, 0, m_profile.writes.maxGainLimit)) {
        return refuse({m_profile.writes.maxGainRefusal, false}, p_nValue);
    }
    int mode = 0;
    if (this->getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode == 2 || mode == 3) {
        return 1;
    }
    if (!m_profile.writes.wideMaxGain) {
        return sendValue(":WFA20", static_cast<unsigned int>(p_nValue));
    }
    int picMode = 0;
    // The wide form needs both registers. Gain 10 sends 320 as ":wFD460140" and then 40, hex 28,
    // to the register of the current picture mode. For 4 * value to fit two digits, the limit of a
    // wide module must not exceed 63.
    if (this->getParameter(15, picMode) == 0 || sendValue(":wFD46", 32 * p_nValue, 4) == 0) {
        return 0;
    }
    return sendValue(picMode == 0 ? ":WFA20" : ":WFF6D", 4 * p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::setWDR(int p_nValue)
{
    // Off or on, refused in any state otherwise, so that no closed gate
    // keeps another value.
    if (!inRange(p_nValue, 0, 1)) {
        return 0;
    }
    // Backlight compensation on (id 11 at 1) or camera mode 4 keeps the command back. A kept value
    // that cannot be read fails the call instead of being taken as off.
    int backLight = 0;
    if (this->getParameter(11, backLight) == 0) {
        return 0;
    }
    if (backLight == 1) {
        return 1;
    }
    int mode = 0;
    if (this->getParameter(6, mode) == 0) {
        return 0;
    }
    if (mode == 4) {
        return 1;
    }
    return sendData(p_nValue == 0 ? ":WFF4C00" : ":WFF4C01");
}

template <class Base>
int AsciiRegisterModule<Base>::setBackLight(int p_nValue)
{
    // Off or on, as the wide dynamic range it excludes.
    if (!inRange(p_nValue, 0, 1)) {
        return 0;
    }
    // The counterpart of the test in setWDR: whichever of the two is already on keeps the other
    // from being sent, in either direction.
    int wdr = 0;
    if (this->getParameter(8, wdr) == 0) {
        return 0;
    }
    if (wdr == 1) {
        return 1;
    }
    return sendData(p_nValue == 0 ? ":WFECE00" : ":WFECE02");
}

template <class Base>
int AsciiRegisterModule<Base>::setPicMode(int p_nValue)
{
    // Picture mode 0 or 1. Brightness and max gain move to the register
    // pair of the new mode.
    if (!inRange(p_nValue, 0, 1)) {
        return 0;
    }
    // The mode goes first, then the values that belong to it. A failure further down returns 0
    // with the new mode already set.
    if (sendData(p_nValue == 0 ? ":WFF6001" : ":WFF6002") == 0) {
        return 0;
    }
    int brightness = 0;
    // Brightness runs from percent to a byte: 50 gives 12750 / 100 = 127, so mode 0 sends
    // ":WFD9E7F" and mode 1 ":WFDAE7F".
    if (this->getParameter(1, brightness) == 0 ||
        sendValue(p_nValue == 0 ? ":WFD9E" : ":WFDAE", brightness * 255 / 100) == 0) {
        return 0;
    }
    int gain = 0;
    if (this->getParameter(7, gain) == 0) {
        return 0;
    }
    // The camera modes 2 and 3 keep the maximum gain back, the picture
    // mode's move as well.
    int mode = 0;
    // Unlike in setMaxGain, a camera mode that cannot be read does not fail the call; the gain is
    // then sent.
    if (this->getParameter(6, mode) != 0 && (mode == 2 || mode == 3)) {
        return 1;
    }
    // Gain 10 becomes 40, hex 28, the same scaling as the second command of the wide form in
    // setMaxGain.
    return sendValue(p_nValue == 0 ? ":WFA20" : ":WFF6D", gain * 4);
}

// ---------------------------------------------------------------- reads

template <class Base>
int AsciiRegisterModule<Base>::getBrightness(int& p_nValue)
{
    return readParameter(1, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getSharpness(int& p_nValue)
{
    return readParameter(2, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getSaturation(int& p_nValue)
{
    return readParameter(3, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getNightColor(int& p_nValue)
{
    return readParameter(4, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getCameraMode(int& p_nValue)
{
    return readParameter(6, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getMaxGain(int& p_nValue)
{
    return readParameter(7, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getWDR(int& p_nValue)
{
    return readParameter(8, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getDNSensitivity(int& p_nValue)
{
    return readParameter(9, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getFixShutter(int& p_nValue)
{
    return readParameter(10, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getBackLight(int& p_nValue)
{
    return readParameter(11, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getMirror(int& p_nValue)
{
    return readParameter(12, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getFocusDistance(int& p_nValue)
{
    return readParameter(13, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getPicMode(int& p_nValue)
{
    return readParameter(15, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::getHoriSharpness(int& p_nValue)
{
    return readParameter(16, p_nValue);
}

// Asks for the kept mirror value under the profile's id, whereas getMirror gives the fixed answer
// for id 12.
template <class Base>
int AsciiRegisterModule<Base>::getMirrorValue(int& p_nValue)
{
    return this->getParameter(m_profile.reads.mirrorId, p_nValue);
}

template <class Base>
int AsciiRegisterModule<Base>::initFactorySetting()
{
    return 1;
}

// The link expects no echo for this text, so success means only that it was written in full.
template <class Base>
int AsciiRegisterModule<Base>::NotifySensorInitComplate()
{
    return sendData(AsciiRegisterLink::kCompletionNotice);
}

// ---------------------------------------------------------------- poll, video system, start-up

template <class Base>
int AsciiRegisterModule<Base>::pollState(const char* p_szCommand, const char* p_szFailText, int p_nNightCode,
                                         int p_nDayCode)
{
    int value = 0;
    if (recvData(p_szCommand, 2, value) == 0) {
        this->ErrorPrintf("%s", p_szFailText);
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    if (m_profile.start.printsPolledValue && printing()) {
        std::printf("nGetValue=%d\n", value);
    }
    if (value != p_nNightCode && value != p_nDayCode) {
        this->ErrorPrintf("get nGetValue failed ,nGetValue = %d", value);
        m_objWait.wait(DrovelTime(3, 0));
        return 0;
    }
    // With the codes of getDNbody, 1 is day and stores 1, while 0 is night and stores 0.
    this->m_nDNState = value == p_nDayCode ? 1 : 0;
    m_objWait.wait(DrovelTime(1, 0));
    return 0;
}

template <class Base>
int AsciiRegisterModule<Base>::getDNbody()
{
    // The last two characters of the command only hold the place of the value; the reply must
    // repeat ":RFFE7".
    return pollState(":RFFE700", m_profile.start.pollFailText, 0, 1);
}

// The locked form waits for a running exchange to end, so the drain cannot swallow the reply that
// the poll thread is waiting for.
template <class Base>
void AsciiRegisterModule<Base>::drainAfterChange(bool p_bLocked)
{
    if (!p_bLocked) {
        this->clearUartBuffer();
        return;
    }
    DVMutexGuard guard(m_rLinkMutex, __FILE_NAME__, __LINE__);
    this->clearUartBuffer();
}

// Writes the video system only if the register does not already hold the wanted value, which saves
// the settling time when nothing changes.
template <class Base>
int AsciiRegisterModule<Base>::setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    const AsciiModuleProfile::VideoRow* row = nullptr;
    // The first match wins and a width or height of 0 fits any, so rows for a particular
    // resolution must stand before the general one.
    for (int i = 0; i < m_profile.video.rowCount && row == nullptr; ++i) {
        const AsciiModuleProfile::VideoRow& candidate = m_profile.video.rows[i];
        if (candidate.videoSystem == p_nVideoSystem &&
            (candidate.width == 0 || candidate.width == p_objResolution.getVideoWidth()) &&
            (candidate.height == 0 || candidate.height == p_objResolution.getVideoHeight())) {
            row = &candidate;
        }
    }
    if (row == nullptr) {
        this->ErrorPrintf("setSensorVideoSystem is out of range");
        return 0;
    }
    if (row->message != nullptr && printing()) {
        std::printf("%s\n", row->message);
    }
    int current = -1;
    if (recvData(m_profile.video.read, 2, current) == 0) {
        this->ErrorPrintf("%s", m_profile.video.readFailText);
        return 0;
    }
    if (m_profile.video.printsMode && printing()) {
        std::printf("getVideoSystemMode=%d\n", current);
    }
    if (current == row->wanted) {
        return 1;
    }
    if (printing()) {
        std::printf("%s", m_profile.video.changeText);
    }
    if (sendData(row->commands[0]) == 0) {
        if (m_profile.video.writeFailText != nullptr) {
            this->ErrorPrintf("%s", m_profile.video.writeFailText);
        }
        return 0;
    }
    if (row->commands[1] != nullptr && sendData(row->commands[1]) == 0) {
        return 0;
    }
    // The module gets time to settle after the change; what arrived meanwhile is then dropped, so
    // that it is not read as the echo of the next command.
    SensorWait::wait(DrovelTime(m_profile.video.settleSeconds, 0));
    drainAfterChange(m_profile.video.drainLocked);
    return 1;
}

// Accepts any detail. It runs in initController before the port is opened, and a result of 0 would
// end the start there.
template <class Base>
int AsciiRegisterModule<Base>::readDetail(const ModuleParameterParser&)
{
    return 1;
}

// Nothing to do by default. This step runs with the port open and the poll not yet started, so
// commands sent here do not compete with it.
template <class Base>
int AsciiRegisterModule<Base>::beforePoll()
{
    return 1;
}

// Checks the whole configuration before the port is opened, so a bad detail or parameter text
// fails without touching the device. The poll thread comes last because its body needs the open
// port and m_nIsInfrared and the other settings should be in place by then. Each failed step
// returns 0 at once.
template <class Base>
int AsciiRegisterModule<Base>::initController(int, const ModuleConfigure& p_objModule)
{
    if (printing()) {
        std::printf("__%s::init,ModuleConfigure is(%s,%s)\n", m_profile.start.className, p_objModule.getDetail().c_str(),
                    p_objModule.getParameters().c_str());
    }
    this->m_bIsCameraModule = true;
    // A local copy, so the changed texts do not affect other users of the shared RS485 set.
    ModuleSerialPort::Texts texts = ModuleSerialPort::kRS485Texts;
    texts.openFailed = "open UART(%s) failed";
    if (!printing()) {
        texts.settingsLine = nullptr;
    }
    const ModuleSerialPort port(*this, texts);
    ModuleDetail module(*this);
    std::string device;
    // The chain stops at the first failure, so the device and the infrared flag are looked up only
    // in a detail that was parsed.
    if (module.parse(p_objModule.getDetail()) == 0 || port.readDevice(module.parser(), "RS485", device) == 0 ||
        module.readNumber("isInfrared", this->m_nIsInfrared) == 0) {
        return 0;
    }
    const ModuleParameterParser& detail = module.parser();
    std::string gpio;
    if (m_profile.start.gpioInDetail && detail.getValue("GPIO", gpio) == 0) {
        this->ErrorPrintf("get GPIO from detail failed");
        return 0;
    }
    std::string settings;
    if (readDetail(detail) == 0 || port.readSettings(p_objModule.getParameters(), "RS485", settings) == 0) {
        return 0;
    }
    // The GPIO lines must be given, though no operation drives them.
    int line[3] = {0, 0, 0};
    if (m_profile.start.gpioInDetail &&
        ModuleGpioLines::readRequired(*this, ModuleSerialPort::kErrorLog, gpio, line) == 0) {
        return 0;
    }
    if (port.open(this->m_pUARTController, device, settings, this->m_nUartFd) == 0) {
        return 0;
    }
    // A stop request left over from before would otherwise still stand when the new poll begins
    // its pauses.
    m_objWait.clearStop();
    if (beforePoll() == 0) {
        return 0;
    }
    m_pGetDNThread->start();
    if (m_profile.start.reportsThreadStart && printing()) {
        std::printf("thread start success\n");
    }
    return 1;
}

// The member bodies are defined in this source file, so a base class other than these two needs
// its own instantiation line here to link.
template class AsciiRegisterModule<ISensorController>;
template class AsciiRegisterModule<IKMZ368ZoomSensorController>;
