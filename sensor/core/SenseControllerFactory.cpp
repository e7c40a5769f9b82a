#include "sensor/core/SenseControllerFactory.h"

#include "sensor/core/NullSenseController.h"
#include "sensor/modules/DrovelISPSenseController.h"
#include "sensor/modules/SONYCH3310SenseController.h"
#include "sensor/modules/SONYCV7500SenseController.h"
#include "sensor/modules/SONYEH4300SenseController.h"
#include "sensor/modules/EffioSenseController.h"
#include "sensor/modules/HitachCompatSenseController.h"
#include "sensor/modules/HitachSenseController.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/IT1ZoomModuleSenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/NoSensorUIController.h"
#include "sensor/modules/SC110N_CSenseController.h"
#include "sensor/modules/SeawolfSenseController.h"
#include "sensor/modules/CMD7200SenseController.h"
#include "sensor/modules/CMD7300SenseController.h"
#include "sensor/modules/CMD8100SenseController.h"
#include "sensor/modules/CMD8100_OldSenseController.h"
#include "sensor/modules/CMD8300SenseController.h"
#include "technic/DVNew.h"

namespace {

struct ControllerRow {
    int moduleId;
    ISensorController* (*create)(int p_nModuleId);
};

template <class C>
ISensorController* createController(int)
{
    return new (__FILE_NAME__, __LINE__) C();
}

// For the classes that are given the module id.
template <class C>
ISensorController* createControllerForId(int p_nModuleId)
{
    return new (__FILE_NAME__, __LINE__) C(p_nModuleId);
}

// Module id -> controller class. Ids not listed get NullSenseController.
const ControllerRow kControllers[] = {
    {0, &createController<NullSenseController>},
    {16, &createController<CMD8100SenseController>},
    {21, &createController<CMD7300SenseController>},
    {22, &createController<CMD7200SenseController>},
    {24, &createController<CMD8100_OldSenseController>},
    {25, &createController<CMD8300SenseController>},
    {4, &createControllerForId<DrovelISPSenseController>},
    {5, &createControllerForId<DrovelISPSenseController>},
    {6, &createControllerForId<DrovelISPSenseController>},
    {11, &createController<SONYEH4300SenseController>},
    {18, &createController<SONYCH3310SenseController>},
    {19, &createController<SONYCV7500SenseController>},
    {10, &createController<EffioSenseController>},
    {13, &createController<EffioSenseController>},
    {14, &createController<HitachCompatSenseController>},
    {7, &createController<HitachSenseController>},
    {2, &createController<IT1SenseController>},
    {9, &createController<IT1ZoomModuleSenseController>},
    {15, &createController<ITNSenseController>},
    {12, &createController<SeawolfSenseController>},
    {17, &createController<NoSensorUIController>},
    {23, &createController<SC110N_CSenseController>},
};

}  // namespace

SafePointer<ISensorController> SenseControllerFactory::create(int p_nModuleId)
{
    for (const ControllerRow& row : kControllers) {
        if (row.moduleId == p_nModuleId) {
            return SafePointer<ISensorController>(row.create(p_nModuleId));
        }
    }
    return SafePointer<ISensorController>(createController<NullSenseController>(p_nModuleId));
}
