#ifndef TESTS_SENSOR_MODULES_SONYBLOCKUNDERTEST_H
#define TESTS_SENSOR_MODULES_SONYBLOCKUNDERTEST_H

#include "sensor/host/ModuleConfigure.h"
#include "sensor/core/ISensorController.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorLog.h"
#include "technic/FirmwarePath.h"

// A Sony camera block under test: its error log opened and its init run
// the way the core does it, plus access to the user value cache.
template <class Block>
class SonyBlockUnderTest : public Block {
public:
    void initLogs()
    {
        this->m_pErrorLog->init(firmwarePath(ISensorController::kErrorLogPath).c_str(), 1 << 20, 1);
    }
    // Opens the logs, runs the block's init and marks it started; the init's result.
    int open(const ModuleConfigure& p_module)
    {
        initLogs();
        const int result = this->initController(1, p_module);
        this->m_SensorStatus = ISensorController::InitSuccess;
        return result;
    }
    void cache(int p_nId, int p_nValue)
    {
        this->m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
    }
    // The cached value of the id, -1000 when there is none.
    int cached(int p_nId)
    {
        int value = -1000;
        this->getParameter(p_nId, value);
        return value;
    }
};

#endif
