#ifndef SENSOR_MODULES_ITNSENSECONTROLLER_H
#define SENSOR_MODULES_ITNSENSECONTROLLER_H

#include <atomic>

#include "sensor/modules/SummedFrameController.h"
#include "sensor/modules/StoppableWait.h"

// Controller of the ITN module (module id 15): frames that begin with their
// length and end in an additive checksum, 26 parameter ids on 24-bit
// registers, a module reset over GPIO, and the controller's own
// "DayNightSwitchThread" (following the module, or a GPIO input).
class ITNSenseController : public SummedFrameController {
public:
    static const long kPassPauseMicroseconds = 100000;

    ITNSenseController();
    ~ITNSenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    // Module link. The frame operations keep apart from the base's
    // getParameterValue/setParameterValue slots.
    using ISensorController::getParameterValue;
    using ISensorController::setParameterValue;
    void computeCheckSum(char* p_pFrame, int p_nLength);
    int sendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity);
    void recvLeftData();
    int getParameterValue(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity);
    int setParameterValue(char* p_pCommand, int p_nLength);
    static void FlipChar(const char* p_pSource, char* p_pTarget);
    static void changToInt(char* p_pBytes, int& p_nValue);

    int setParameterToSensorBase(int p_nId, int p_nValue);
    int resetSensor();

    // Day/night switching.
    int setDNMode(int p_nMode);
    int getDNMode(int& p_nMode);
    int startSwitchThread();
    void stopSwitchThread();
    int switchThreadBody();
    int autoThreadFunc();
    int externalTriggerThreadFunc();
    // One pass of the trigger thread; with p_bInTriggerModeOnly it does
    // nothing unless the mode (read under the pass lock) is still 2.
    int triggerThreadPass(bool p_bInTriggerModeOnly);
    // One pass of the external trigger, under the pass lock: the seconds to
    // pause after it (0 for the short pause between passes).
    long triggerPass();
    int enterDayMode();
    int enterNightMode();
    int JudgeDNChange(int p_nState);
    // The day/night mode of the factory setting: 2 (external trigger) with
    // infrared, else 1 (automatic).
    int factoryDNMode() const;
    // What automatic mode (1) sends: the thread started, the colour register
    // handed to the module, DTN and NTD of the scheme.
    int automaticMode();

    int setSharpness(int p_nValue);
    int setNoiseReduction(int p_nValue);
    int setDayToNightTransition(int p_nValue);
    int setNightToDayTransition(int p_nValue);

protected:
    const std::vector<KeptGate>& keptGates() const override;
    int readRegister(int p_nRegister, int p_nCount, unsigned char* p_pData);
    int writeRegister(int p_nRegister, const unsigned char* p_pValues, int p_nCount);
    int writeByte(int p_nRegister, int p_nValue);
    int writeWord(int p_nRegister, int p_nValue);
    int readByte(int p_nRegister, int& p_nValue);
    int readWord(int p_nRegister, int& p_nValue);
    int getParameterBase(int p_nId, int& p_nValue);
    // The checks of a limit of automatic shutter before its write: 1 (held
    // quietly while a fixed shutter is guarded), 0 (refused) or -1 (write).
    struct ShutterLimit {
        int min;
        int max;
        const char* rangeText;
        const char* modeText;
        int otherId;
        bool atMostOther;
        const char* orderText;
    };
    static const ShutterLimit kShutterLimits[2];
    int checkShutterLimit(int p_nValue, const ShutterLimit& p_limit);
    int setShutterGroup(int p_nId, int p_nValue);
    // A shutter value (7, 8 or 9) the shutter guard kept from the module,
    // and their send once the guard is down (the first day write of noise
    // reduction; one that fails goes again at the next day write).
    void holdForGuard(int p_nId);
    void sendGuardedShutter();
    int setIrisGroup(int p_nId, int p_nValue);
    int setSpotGroup(int p_nId, int p_nValue);
    // The spot's column (23) and row (24) share one register: a set of one
    // reads the other from the caches and sends both (the core's pair lock
    // keeps the other's set out until its new value is cached). Called by a
    // spot set between its read of the partner id and its send
    // (a hook for tests; does nothing).
    virtual void spotPartnerRead(int p_nId);
    // Called by a pass of the switch thread between its read of the mode
    // and what it does in it (a hook for tests; does nothing).
    virtual void passModeRead(int p_nSetup);
    // Called by a set of sharpness (3) or noise reduction (25), a host's or
    // a day/night entry's, between its read of the picture state and its
    // write (a hook for tests; does nothing).
    virtual void pictureStateRead(int p_nId);

    DVMutex m_commMutex;
    int m_nFilterGPIO[3];
    std::atomic<int> m_nResolutionClass;
    std::atomic<bool> m_bFixShutterMode;
    std::atomic<bool> m_bShutterGuard;
    // The ids whose values the guard held (bit id), sent when it goes down.
    std::atomic<unsigned> m_nGuardHeld;
    SafePointer<GThread> m_pSwitchThread;
    std::atomic<int> m_nDayNightSetup;
    std::atomic<int> m_nLastDNLevel;
    // The day's sharpness and noise reduction: the host's last set (by day
    // or by night) or the module's reading; a day entry sends them.
    std::atomic<int> m_nSharpness;
    std::atomic<int> m_nNoiseReduction;
    std::atomic<int> m_nVideoSystem;
    int m_nInfraredLightGPIO[3];
    int m_nDNLevelGPIO[3];
    // Picture the full external-trigger pass applied last (-1 none).
    std::atomic<int> m_nPassState;
    // Held by a trigger pass, by the fresh start of setDNMode(2) and by the
    // whole of setDNMode(1). Taken after the pair lock (a pass of the switch
    // thread takes that first, as a host set of the mode does) and before
    // the link's lock.
    DVMutex m_passMutex;
    StoppableWait m_objWait;
};

#endif
