#ifndef SENSOR_MODULES_CMD7200SENSECONTROLLER_H
#define SENSOR_MODULES_CMD7200SENSECONTROLLER_H

#include <atomic>

#include "sensor/modules/AsciiRegisterModule.h"

// Controller of the CMD7200 module (module 22): ASCII commands that write
// (":W") or read (":R") one 8-bit register, every write checked by the
// module's echo, the exposure register FCC8 that carries day/night and the
// shutter mode together, and the "getDN" thread that polls the module's
// day/night state once a second.
class CMD7200SenseController : public AsciiRegisterModule<ISensorController> {
public:
    static const int kModuleId = 22;

    CMD7200SenseController();
    ~CMD7200SenseController() noexcept(false) override;

    int setDNMode(int p_nValue);
    int setShutterMode(int p_nValue);
    int setFocusLimit(int p_nValue);

    int getNightFlag() const;
    int getShutterMode() const;

protected:
    int applyParameter(int p_nId, int p_nValue) override;

private:
    // Both are set by host sets that may run at once and read by the other's.
    std::atomic<int> m_nNightFlag;
    std::atomic<int> m_nShutterMode;
};

#endif
