#ifndef SENSOR_MODULES_IT1SENSECONTROLLER_H
#define SENSOR_MODULES_IT1SENSECONTROLLER_H

#include "sensor/modules/IBaseIT1SenseController.h"

// Controller of the IT1 module (module id 2): the family's link, parameter
// map and day/night switching as they stand.
class IT1SenseController : public IBaseIT1SenseController {
public:
    IT1SenseController();
    ~IT1SenseController() noexcept(false) override;
};

#endif
