#include "sensor/modules/IT1SenseController.h"

#include "sensor/core/IdManager.h"

IT1SenseController::IT1SenseController()
    : IBaseIT1SenseController(2)
{
    m_pIdManager->addParameterId(1, 1, 6);
    m_pIdManager->addParameterId(1, 8, 19);
    m_pIdManager->addParameterId(1, 22, 22);
    m_pIdManager->addParameterId(1, 20, 20);
    setSensorConfigVersion(7);
    setSensorConfigVersion2(2);
}

IT1SenseController::~IT1SenseController() noexcept(false)
{
    stopControllerThreads();
    stopSwitchThread();
}
