#include "sensor/core/SensorControllerManager.h"

#include <cstdio>

#include "sensor/core/SenseControllerFactory.h"
#include "technic/GlobalEnv.h"

namespace {

void report(const char* p_szText)
{
    if (GlobalEnv::getInstance()->getPrintFlag()) {
        std::printf("%s\n", p_szText);
    }
}

}  // namespace

SensorControllerManager::SensorControllerManager() {}

// The members go in reverse order of declaration: controller, GPIO, UART.
SensorControllerManager::~SensorControllerManager() noexcept(false) {}

void SensorControllerManager::setUARTController(const SafePointer<IUARTController>& p_pUART)
{
    m_pUARTController = p_pUART;
}

void SensorControllerManager::setGPIO(const SafePointer<IGPIO>& p_pGPIO)
{
    m_pGPIO = p_pGPIO;
}

void SensorControllerManager::init(int p_nVideoSystem, const VideoResolution& p_objResolution,
                                   const ModuleConfigure& p_objModule)
{
    const int moduleId = p_objModule.getModuleId();
    m_pSensorController = SenseControllerFactory::create(moduleId);
    if (moduleId == 0) {
        return;
    }
    m_pSensorController->setOperator(m_pUARTController, m_pGPIO);
    if (m_pSensorController->init(p_nVideoSystem, p_objModule, p_objResolution) == 0) {
        report("SensorControllerManager::initController error");
        return;
    }
    if (m_pGPIO->initGPIO() != 0) {
        report("!!!!!!!!!!!!!!!!!!SensorControllerManager::init successs");
    }
}

SafePointer<ISensorController> SensorControllerManager::getSensorController()
{
    return m_pSensorController;
}

int SensorControllerManager::updateSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution)
{
    return m_pSensorController->updateSensorVideoSystem(p_nVideoSystem, p_objResolution);
}

int SensorControllerManager::getMirrorValue(int& p_nValue)
{
    if (m_pSensorController.isNull()) {
        report("SensorControllerManager::getMirrorValue:m_pSensorController is NULL");
        return 0;
    }
    return m_pSensorController->getMirrorValue(p_nValue);
}

int SensorControllerManager::getStillImageValue(int& p_nValue)
{
    if (m_pSensorController.isNull()) {
        report("SensorControllerManager::getStillImageValue:m_pSensorController is NULL");
        return 0;
    }
    return m_pSensorController->getStillImageValue(p_nValue);
}
