#ifndef SENSOR_MODULES_SEAWOLFSENSECONTROLLER_H
#define SENSOR_MODULES_SEAWOLFSENSECONTROLLER_H

#include <atomic>
#include <functional>
#include <initializer_list>
#include <mutex>

#include "sensor/modules/SummedFrameController.h"

// Controller of the Seawolf module (module id 12): request frames that end in
// an inverted-sum check byte, replies with a result code and an optional
// checked data block, 32-bit module registers behind the parameter ids, and
// the module's own reset and save.
class SeawolfSenseController : public SummedFrameController {
public:
    SeawolfSenseController();
    ~SeawolfSenseController() noexcept(false) override;

    int resetParameters() override;
    int flush() override;
    int getMirrorValue(int& p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int getDNStatusFromSensor(int& p_nStatus) override;
    int turnPictureToDay() override;
    int turnPictureToNight() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;

    // Link. The frame operations keep apart from the base's
    // getParameterValue/setParameterValue slots.
    using ISensorController::getParameterValue;
    using ISensorController::setParameterValue;
    int computeCheckSum(char* p_pFrame, int p_nLength);
    static int getCheckSum(char p_cSum);
    int sendCommand(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyCapacity);
    void recvLeftData();
    int getParameterValue(char* p_pCommand, int p_nLength, char* p_pReply, int p_nReplyLength);
    int setParameterValue(char* p_pCommand, int p_nLength);
    int getParameterValue(char p_cAddress, char* p_pReply, int p_nReplyLength);
    int getParameterValue(char p_cAddressHigh, char p_cAddressLow, char* p_pReply, int p_nReplyLength);
    int getAppointValue(char p_cAddressHigh, char p_cAddressLow, int& p_nValue, int p_nLowBit, int p_nHighBit);
    static void changToInt(char* p_pBytes, int& p_nValue);
    static int changCharToInt(char p_cValue);
    void waitForEffective();

    int setParameterToSensorBase(int p_nId, int p_nValue);
    int setShowFrame(int p_nOn);
    int setDirectionOperator(int p_nOperation);
    int setVideoSystem(int p_nVideoSystem);
    int getVideoSystem(int& p_nVideoSystem);
    int getSensorSoftVersion();
    int getDayNightValue(int& p_nValue);

protected:
    int writeRegister(int p_nAddress, int p_nValue);
    int writeGainControl();
    // Register 0x0020 is kept as a copy (m_pGainControl): p_change changes
    // the copy and the whole register is sent in the same step under
    // m_gainMutex, which is taken just outside the link's lock (nothing but
    // that lock is taken under it); a register the module did not answer
    // leaves the copy as it was. A reading of the register back into the
    // copy is one such step too.
    int changeGainControl(const std::function<void(unsigned char*)>& p_change);
    int readRegister(int p_nAddress, int& p_nValue);
    int sendFrame(std::initializer_list<int> p_bytes);
    int getParameterBase(int p_nId, int& p_nValue);
    // The noise reduction (5) and the shutter limit (10) both write register
    // 0044: a set of one makes the other's held value follow where the
    // module now reads it so.
    void followNoiseReduction(int p_nValue);

    // What the core rows give for an id they do not hold.
    static const int kNoRow = -2;
    static const SummedFrameRow<SeawolfSenseController> kCoreRows[];

    // Set by the host, read by the day/night thread.
    std::atomic<int> m_nDayToNightTransition;
    std::atomic<int> m_nNightToDayTransition;
    std::mutex m_gainMutex;
    unsigned char* m_pGainControl;
    std::atomic<bool> m_bShowFrame;
    bool m_bNewVersion;
};

#endif
