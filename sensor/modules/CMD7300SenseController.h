#ifndef SENSOR_MODULES_CMD7300SENSECONTROLLER_H
#define SENSOR_MODULES_CMD7300SENSECONTROLLER_H

#include "sensor/core/ISensorController.h"
#include "sensor/modules/ViscaCameraBlock.h"

// Controller of the CMD7300 VISCA camera block (module 21).
class CMD7300SenseController : public ViscaCameraBlock<ISensorController> {
public:
    static const int kModuleId = 21;

    CMD7300SenseController();
    ~CMD7300SenseController() noexcept(false) override;

    int initFactorySetting() override;
    int getCurrentGain(int& p_nGain) override;

protected:
    // 24 72 01 01 for PAL, 24 72 00 0E for every other system.
    int writeVideoRegister(int p_nVideoSystem, int p_nExpected) override;
};

#endif
