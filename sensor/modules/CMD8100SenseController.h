#ifndef SENSOR_MODULES_CMD8100SENSECONTROLLER_H
#define SENSOR_MODULES_CMD8100SENSECONTROLLER_H

#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "sensor/modules/ViscaCameraBlock.h"

// Controller of the CMD8100 VISCA camera block (module 16), a zoom block
// with the privacy masks of the zoom module base (ids 65-74).
class CMD8100SenseController : public ViscaCameraBlock<IKMZ368ZoomSensorController> {
public:
    static const int kModuleId = 16;

    CMD8100SenseController();
    ~CMD8100SenseController() noexcept(false) override;

protected:
    int setExtraParameter(int p_nId, int p_nValue) override;
    int getExtraParameter(int p_nId, int& p_nValue) override;
};

#endif
