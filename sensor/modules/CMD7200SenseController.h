#ifndef SENSOR_MODULES_CMD7200SENSECONTROLLER_H
#define SENSOR_MODULES_CMD7200SENSECONTROLLER_H

#include <string>

#include "sensor/core/ISensorController.h"
#include "sensor/modules/AsciiRegisterLink.h"
#include "sensor/modules/StoppableWait.h"
#include "technic/GThread.h"
#include "technic/SafePointer.h"

// Controller of the CMD7200 module (module 22): ASCII commands that write
// (":W") or read (":R") one 8-bit register, every write checked by the
// module's echo, and the "getDN" thread that polls the module's day/night
// state once a second.
class CMD7200SenseController : public ISensorController {
public:
    static const int kModuleId = 22;

    CMD7200SenseController();
    ~CMD7200SenseController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    int setBrightness(int p_nValue);
    int setSharpness(int p_nValue);
    int setMirror(int p_nValue);
    int setDNMode(int p_nValue);
    int setShutterMode(int p_nValue);
    int setFixShutter(int p_nValue);
    int setFocusLimit(int p_nValue);
    int setWBMode(int p_nValue);

    // One pass of the "getDN" thread; always 0 (the thread goes on).
    int getDNbody();
    // Stops the "getDN" thread (harmless when it does not run).
    void stopGetDNThread();

    int getNightFlag() const;
    int getShutterMode() const;

private:
    struct SetRow {
        int id;
        int (CMD7200SenseController::*operation)(int);
    };
    struct GetRow {
        int id;
        int (CMD7200SenseController::*getter)(int&);  // null: the fixed value
        int fixed;
    };

    int sendData(const std::string& p_strCommand);
    int recvData(const std::string& p_strCommand, int p_nDigits, int& p_nValue);
    int focusModeOp(int p_nMode);
    int tnfModeOp(int p_nMode);
    int tnfModeOf(int& p_nMode);

    static const SetRow kSetRows[];
    static const GetRow kGetRows[];

    AsciiRegisterLink m_objLink;
    StoppableWait m_objWait;
    SafePointer<GThread> m_pGetDNThread;
    int m_nNightFlag;
    int m_nShutterMode;
};

#endif
