#ifndef SENSOR_MODULES_ASCIIREGISTERMODULE_H
#define SENSOR_MODULES_ASCIIREGISTERMODULE_H

#include <cstddef>
#include <string>
#include <vector>

#include "sensor/core/ISensorController.h"
#include "sensor/host/ModuleParameterParser.h"
#include "sensor/modules/AsciiModuleProfile.h"
#include "sensor/modules/AsciiRegisterLink.h"
#include "sensor/modules/HitachiRegisterSet.h"
#include "sensor/modules/StoppableWait.h"
#include "technic/GThread.h"
#include "technic/SafePointer.h"

// What the ASCII register modules share: the link, the dispatch of the
// parameter ids, the write operations (those of the Hitachi register set
// among them; a module's table lists only the ones its registers have), the
// "getDN" poll of register FFE7, the video system kept in one register, the
// completion notice and the start-up over RS485. Base is ISensorController
// or the zoom module base.
//
// Adding a module: a profile (AsciiModuleProfile: start-up, id classes,
// fixed read answers, write rows, video system) and a table of SetRow for
// its ids, handed to applyRow by the module's applyParameter; an override
// only for what the profile cannot say.
template <class Base>
class AsciiRegisterModule : public Base {
public:
    static const int kMaxGainLimit = HitachiRegisterSet::kMaxGainLimit;

    template <class C>
    struct SetRow {
        int id;
        int (C::*operation)(int);
        int (C::*action)() = nullptr;  // for the ids whose value is not used
    };

    AsciiRegisterModule(int p_nModuleId, const AsciiModuleProfile& p_profile);
    ~AsciiRegisterModule() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    // Link.
    std::string assembleString(const std::string& p_strPrefix, unsigned int p_nValue, int p_nDigits);
    int ascToHex(const std::string& p_strText);
    int sendData(const std::string& p_strCommand);
    int recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue);

    // One pass of the "getDN" thread; always 0 (the thread goes on).
    virtual int getDNbody();
    void stopGetDNThread();

    // Writes of the profile's rows (1 applied or nothing to send, 0 refused
    // or failed).
    int setBrightness(int p_nValue);
    int setSharpness(int p_nValue);
    int setMirror(int p_nValue);
    int setWBMode(int p_nValue);
    int setFixShutter(int p_nValue);
    // The Hitachi kind's values that its camera mode (6), wide dynamic range
    // (8) and backlight (11) keep back: the maximum gain (7) outside the
    // camera modes 2 and 3, the wide dynamic range outside camera mode 4 and
    // with the backlight off, the backlight with the wide dynamic range off.
    static const std::vector<ISensorController::KeptGate>& cameraModeGates();

protected:
    // The Hitachi register set (not CMD7200's): the modules of that set make
    // the operations they offer public.
    int setSaturation(int p_nValue);
    int setNightColor(int p_nValue);
    int setHoriSharpness(int p_nValue);
    int setFocusDistance(int p_nValue);
    int setMaxGain(int p_nValue);
    // The Hitachi register set's FCC8 camera mode and the settings that
    // depend on it.
    int setCameraMode(int p_nValue);
    int setDNSensitivity(int p_nValue);
    int setWDR(int p_nValue);
    int setBackLight(int p_nValue);
    int setPicMode(int p_nValue);
    // Register code of a fixed-shutter index; -1 when it has none.
    int getFixShutterValue(int p_nIndex);

    // Readers of the Hitachi register ids: the profile's answers.
    int getBrightness(int& p_nValue);
    int getSharpness(int& p_nValue);
    int getSaturation(int& p_nValue);
    int getNightColor(int& p_nValue);
    int getCameraMode(int& p_nValue);
    int getMaxGain(int& p_nValue);
    int getWDR(int& p_nValue);
    int getDNSensitivity(int& p_nValue);
    int getFixShutter(int& p_nValue);
    int getBackLight(int& p_nValue);
    int getMirror(int& p_nValue);
    int getFocusDistance(int& p_nValue);
    int getPicMode(int& p_nValue);
    int getHoriSharpness(int& p_nValue);

    // The write of an id: -1 when the id is none of the module's.
    virtual int applyParameter(int p_nId, int p_nValue) = 0;
    // The read of an id (no status test, no pause): 1 with the value, else 0.
    virtual int readParameter(int p_nId, int& p_nValue);
    // Steps of initController: after the detail's "isInfrared" (1 to go on),
    // and once the port is set, before the poll starts (0 ends the start).
    virtual int readDetail(const ModuleParameterParser& p_objDetail);
    virtual int beforePoll();

    template <class C, std::size_t N>
    static int applyRow(C& p_self, const SetRow<C> (&p_rows)[N], int p_nId, int p_nValue)
    {
        for (const SetRow<C>& row : p_rows) {
            if (row.id == p_nId) {
                return (row.operation != nullptr ? (p_self.*row.operation)(p_nValue) : (p_self.*row.action)()) != 0;
            }
        }
        return -1;
    }

    int writeScaled(const AsciiModuleProfile::Scaled* p_pRow, int p_nValue);
    int writeChoice(const AsciiModuleProfile::Choice* p_pRow, int p_nValue);
    int refuse(const AsciiModuleProfile::Refusal& p_refusal, int p_nValue);
    int sendValue(const char* p_szPrefix, unsigned int p_nValue, int p_nDigits = 2);
    int sendPair(const char* p_szFirst, const char* p_szSecond);
    // One poll of a two-digit state register: nightCode gives 0, dayCode 1.
    int pollState(const char* p_szCommand, const char* p_szFailText, int p_nNightCode, int p_nDayCode);
    // The drain after a video-system change.
    void drainAfterChange(bool p_bLocked);

    const AsciiModuleProfile& m_profile;
    DVMutex m_commMutex;
    AsciiRegisterLink m_objLink;
    StoppableWait m_objWait;
    SafePointer<GThread> m_pGetDNThread;

private:
    int fixedShutterMode();

    DVMutex& m_rLinkMutex;
};

#endif
