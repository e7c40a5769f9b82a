#include "sensor/modules/CMD8100SenseController.h"

#include "sensor/core/IdManager.h"

namespace {

const ViscaBlockProfile kProfile = {
    {"CMD8100SenseController", ViscaExchange::AckOrCompletion, true, 4, true, 0x08, 0x06, 4, 3},
    ViscaBlockProfile::kFourteenHundredths,
    14,
    3,
    18,
    true,
    true,
    6,
    true,
    true,
    true,
    false,
    true,
    false,
    false,
    false,
    "setDayNightMode",
    "getDayNightMode",
    {0, 50, 40, 90, 0, 16, 2, 0, 0, 3, 3, 6, 0, 10, 30, 1, 2, 2, 0, 4, 0},
};

}  // namespace

CMD8100SenseController::CMD8100SenseController()
    : ViscaCameraBlock<IKMZ368ZoomSensorController>(kModuleId, kProfile)
{
    m_pIdManager->addParameterId(1, 0, 7);
    m_pIdManager->addParameterId(1, 9, 17);
    m_pIdManager->addParameterId(1, 19, 20);
    m_pIdManager->addParameterId(1, 56, 63);
    m_pIdManager->addParameterId(3, 52, 55);
    m_pIdManager->addParameterId(3, 64);
    m_pIdManager->addParameterId(3, 66, 74);
    m_pIdManager->addParameterId(4, 65);
}

CMD8100SenseController::~CMD8100SenseController() noexcept(false)
{
    stopControllerThreads();
}

int CMD8100SenseController::setExtraParameter(int p_nId, int p_nValue)
{
    switch (p_nId) {
    case 65: return setRegion(p_nValue);
    case 66: return setMask();
    case 67: return showMask();
    case 68: return hideMask();
    case 69: return clearMask();
    case 70: return clearAllMask();
    case 71: return increaseWidth();
    case 72: return decreaseWidth();
    case 73: return increaseHight();
    case 74: return decreaseHight();
    default: return -1;
    }
}

int CMD8100SenseController::getExtraParameter(int p_nId, int& p_nValue)
{
    return p_nId == 65 ? getRegion(p_nValue) : -1;
}
