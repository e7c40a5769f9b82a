#include "sensor/core/SenseControllerFactory.h"

#include "sensor/core/NullSenseController.h"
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
