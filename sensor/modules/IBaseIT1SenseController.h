#ifndef SENSOR_MODULES_IBASEIT1SENSECONTROLLER_H
#define SENSOR_MODULES_IBASEIT1SENSECONTROLLER_H

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "sensor/modules/SummedFrameController.h"
#include "sensor/modules/StoppableWait.h"

// Family base of the IT1 controllers (module ids 2 and 9): a bank of byte
// registers with 16-bit addresses reached over summed frames with two tries,
// the parameter map onto those registers, and the family's own day/night
// switching thread "DayNightSwitchThread" (automatic from the module's
// level, or by an external trigger on GPIO).
class IBaseIT1SenseController : public SummedFrameController {
public:
    // Pause of every switching pass, so that the thread never spins.
    static const long kPassPauseMicroseconds = 100000;

    explicit IBaseIT1SenseController(int p_nModuleId);
    ~IBaseIT1SenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    // Command link. The frame operations keep apart from the base's
    // getParameterValue/setParameterValue slots, which stay as they are.
    using ISensorController::getParameterValue;
    using ISensorController::setParameterValue;
    void computeCheckSum(char* p_pFrame, int p_nLength);
    // One try under m_commMutex: the reply's count byte, or -1 (short
    // write), -2 (no or a short reply), -3 (wrong sum), -4 (too long).
    int baseSendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity);
    // Two tries of one exchange (see exchange), any reply count taken.
    int sendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity);
    int getParameterValue(char* p_pCommand, int p_nLength, int& p_nValue);
    int setParameterValue(char* p_pCommand, int p_nLength);
    // Drops what waits on the line, holding it as an exchange does.
    void recvLeftData();
    static void getHigh8Bits(int p_nValue, int& p_nOut);
    static void getLow8Bits(int p_nValue, int& p_nOut);
    static int assembleData(int p_nHigh, int p_nLow);
    static unsigned char modifyHighFourBits(unsigned char p_nByte, unsigned char p_nNibble);
    static unsigned char modifyLowFourBits(unsigned char p_nByte, unsigned char p_nNibble);
    static unsigned char modifyAppointedBit(unsigned char p_nByte, int p_nPosition, int p_nValue, int p_nWidth);
    static int getAppointedBit(unsigned char p_nByte, int p_nPosition, int p_nWidth);
    static double getLog2Value(double p_dValue);

    // Register access: reads of one or two bytes, writes of one or two.
    int readRegister(int p_nRegister, int p_nBytes, int& p_nValue);
    int writeRegister(int p_nRegister, int p_nValue);
    int writeRegister16(int p_nRegister, int p_nValue);

    // Parameter map.
    int getBrightness(int& p_nValue);
    int setBrightness(int p_nValue);
    int getSharpness(int& p_nValue);
    int setSharpness(int p_nValue);
    int getMirror(int& p_nValue);
    int setMirror(int p_nValue);
    int getDayNightSetup(int& p_nValue);
    int setDayNightSetup(int p_nValue);
    int getDayToNightTransition(int& p_nValue);
    int setDayToNightTransition(int p_nValue);
    int getNightToDayTransition(int& p_nValue);
    int setNightToDayTransition(int p_nValue);
    int getVideoOutSetup(int& p_nValue);
    int setVideoOutSetup(int p_nValue);
    int getMinShutterValue(int& p_nValue);
    int setMinShutterValue(int p_nValue);
    int getMaxAGCValue(int& p_nValue);
    int setMaxAGCValue(int p_nValue);
    int getIrisDriveMode(int& p_nValue);
    int setIrisDriveMode(int p_nValue);
    int getMaxShutterValue(int& p_nValue);
    int setMaxShutterValue(int p_nValue);
    int getGama(int& p_nValue);
    int setGama(int p_nValue);
    int getChroma(int& p_nValue);
    int setChroma(int p_nValue);
    int getWhiteBalance(int& p_nValue);
    int setWhiteBalance(int p_nValue);
    int getNightColor(int& p_nValue);
    int setNightColor(int p_nValue);
    int getIrisVoltage(int& p_nValue);
    int setIrisVoltage(int p_nValue);
    int getIrisSpeed(int& p_nValue);
    int setIrisSpeed(int p_nValue);
    int setNoiseFilterMode(int p_nValue);
    int getFixedShutter(int& p_nValue);
    int setFixedShutter(int p_nValue);
    int getShutterMode(int& p_nValue);
    int setShutterMode(int p_nValue);
    int getInfrared(int& p_nValue);
    int setInfrared(int p_nValue);
    int getLowShutterSetup(int& p_nValue);
    int setLowShutterSetup(int p_nValue);
    int getIrisValue1(int& p_nValue);
    int getIrisValue2(int& p_nValue);
    int getIrisValue3(int& p_nValue);
    int getIrisValue4(int& p_nValue);
    int setIrisValue1(int p_nValue);
    int setIrisValue2(int p_nValue);
    int setIrisValue3(int p_nValue);
    int setIrisValue4(int p_nValue);
    int base_setMinShutter(int p_nIndex);
    int base_setMaxShutter(int p_nIndex);
    int base_setFixedShutter(int p_nIndex);
    int base_getMinShutter(int& p_nValue);
    int base_getMaxShutter(int& p_nValue);
    int base_getFixedShutter(int& p_nValue);
    int base_getShutterMode(int& p_nValue);
    int base_getDayToNightTransition(int& p_nValue);
    int base_getNightToDayTransition(int& p_nValue);
    int base_setDayToNightTransition(int p_nValue);
    int base_setNightToDayTransition(int p_nValue);
    int setTransitionBack();

    // Day/night switching.
    int getDayNightValue(int& p_nState);
    int openDayNightMode();
    int closeDayNightMode();
    int enterNightMode();
    int exitNightMode();
    int switchThreadBody();
    int autoThreadFunc();
    int externalTriggerThreadFunc();
    int startSwitchThread();
    void stopSwitchThread();

protected:
    // One exchange of up to two tries, m_commMutex held throughout: what
    // waits on the line is dropped before the first write, a failed try is
    // followed by a drain, a whole reply whose count is not
    // p_nExpectedCount (0: any) fails its try, and an exchange that had a
    // failed try ends with what comes late dropped (ViscaExchange's end),
    // so that no later exchange takes a reply of this one. The count of
    // the reply taken, else 0 or the last try's failure.
    int exchange(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity, int p_nExpectedCount);
    // The IT1 module's infrared mode (22), kept while the day/night setup
    // (4) is forced, is sent when the setup goes back to automatic.
    const std::vector<KeptGate>& keptGates() const override;
    // The bounds of the setters of ids 1 to 19, which both modules share: a
    // reading outside them answers another exchange.
    bool takesValue(int p_nId, int p_nValue) override;
    // The family's read and write switches, also used by the zoom controller.
    int familyGetParameter(int p_nId, int& p_nValue);
    int familySetParameter(int p_nId, int p_nValue);
    // Whether a (group, pin, day level) triple names a line: whole, with a
    // day level of 0 or 1 (the night level is 1 minus it).
    static bool isLineSet(const int* p_pLine);
    // GPIO of a triple; a line that is not set fails without a GPIO call.
    int setLine(const int* p_pLine, int p_nLevel);
    int getLine(const int* p_pLine, int& p_nLevel);
    int pauseAfter(int p_nResult);
    // The registers kept as a copy (0x0A01, 0x0101, 0x1402, 0x1403, 0x1500)
    // are changed and sent in one step under m_copyMutex: the copy takes
    // the new bits, the byte goes out and, once the module took it,
    // p_whenSent runs, before any other step on a copy (a change or a
    // reading back) may begin; a byte the module did not answer leaves the
    // copy as it was. m_copyMutex is taken just outside the link's
    // lock and nothing but that lock (and the port's, and the remembered
    // chroma coefficients') is taken under it.
    int changeCopiedRegister(int p_nRegister, int& p_nCopy, int p_nPosition, int p_nValue, int p_nWidth,
                             const std::function<void()>& p_whenSent = std::function<void()>());
    // Reads a register kept as a copy into p_nByte and the copy, in one step.
    int readCopiedRegister(int p_nRegister, int& p_nCopy, int& p_nByte);
    // Runs with a copy's new byte made, before it is sent (nothing here).
    virtual void copyChanged(int p_nRegister);
    // Before a limit of automatic shutter is written: the other limit (id
    // p_nOtherId) in p_nOther, and 1 in fixed-shutter mode (nothing to send)
    // or -1 in the automatic mode; 0 when the mode or the other limit cannot
    // be read.
    int otherShutterLimit(int (IBaseIT1SenseController::*p_getOther)(int&), int p_nOtherId, int& p_nOther);
    // The chroma coefficients as the module held them before this process
    // scaled them (the chroma scales these, never a scaled reading), kept
    // per main port across the controllers of one process.
    void takeChromaBase(const int* p_pRead);
    void noteChromaSent(int p_nIndex, int p_nValue, bool p_bTaken);

    static const SummedFrameRow<IBaseIT1SenseController> kRows[];

    int m_nRS232Handle;
    // Device name of the main port: the key of the remembered coefficients.
    std::string m_strMainDevice;
    SafePointer<GThread> m_pDNSwitchThread;
    std::atomic<int> m_nLastTriggerLevel;
    DVMutex m_commMutex;
    int m_nDNSignalGPIO[3];
    std::atomic<int> m_nDayNightSetup;
    std::mutex m_copyMutex;
    int m_n0A01Value;
    int m_n1402Value;
    int m_n1403Value;
    int m_n0101Value;
    int m_n1500Value;
    int m_nRY1;
    int m_nBY1;
    int m_nRY2;
    int m_nBY2;
    int m_nRY3;
    int m_nBY3;
    int m_nRY4;
    int m_nBY4;
    std::atomic<int> m_nDayToNightTransition;
    std::atomic<int> m_nNightToDayTransition;
    std::atomic<int> m_nModuleDNState;
    std::atomic<int> m_nInfraredMode;
    // The infrared mode that took effect last (one kept under a forced
    // setup is not in force until the automatic setup sends it).
    std::atomic<int> m_nInfraredInForce;
    // Picture the switching passes applied last (1 day, 0 night, -1 none):
    // a pass applies a state only when it differs.
    std::atomic<int> m_nPassState;
    StoppableWait m_objWait;

private:
    // One try of baseSendCommand, the caller holding m_commMutex.
    int oneTry(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity);
};

#endif
