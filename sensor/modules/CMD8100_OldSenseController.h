#ifndef SENSOR_MODULES_CMD8100_OLDSENSECONTROLLER_H
#define SENSOR_MODULES_CMD8100_OLDSENSECONTROLLER_H

#include "sensor/core/ISensorController.h"
#include "sensor/modules/ViscaCameraBlock.h"

// Controller of the older CMD8100 VISCA camera block (module 24).
class CMD8100_OldSenseController : public ViscaCameraBlock<ISensorController> {
public:
    static const int kModuleId = 24;

    CMD8100_OldSenseController();
    ~CMD8100_OldSenseController() noexcept(false) override;

    // Register write only: 1 without a frame for values other than 0 and 1.
    int setVideoSystem(int p_nVideoSystem);

protected:
    int writeVideoRegister(int p_nVideoSystem, int p_nExpected) override;
    bool restartsWhenUnchanged() override;

private:
    // 1 once the video-system register was changed: from then on every
    // video-system call restarts the block.
    int m_nVideoSystemChanged;
};

#endif
