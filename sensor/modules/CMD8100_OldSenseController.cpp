#include "sensor/modules/CMD8100_OldSenseController.h"

#include <cstdio>

#include "sensor/core/IdManager.h"

namespace {

const ViscaBlockProfile kProfile = {
    {"CMD8100_OldSenseController", ViscaExchange::AckOrCompletion, false, 4, true, 0x08, 0x06, 4, 2},
    ViscaBlockProfile::kTenthsPlusTwo,
    15,
    2,
    17,
    false,
    false,
    3,
    false,
    false,
    false,
    true,
    false,
    true,
    false,
    true,
    "setDayNightMode",
    "getDayNightMode",
    {0, 50, 55, 90, 0, 17, 2, 0, 0, 3, 3, 6, 0, 0, 28, 1, 2, 2, 0, 4, 0},
};

}  // namespace

CMD8100_OldSenseController::CMD8100_OldSenseController()
    : ViscaCameraBlock<ISensorController>(kModuleId, kProfile), m_nVideoSystemChanged(0)
{
    m_pIdManager->addParameterId(1, 0, 7);
    m_pIdManager->addParameterId(1, 9, 19);
    m_pIdManager->addParameterId(1, 56, 63);
    m_pIdManager->addParameterId(3, 52, 55);
    m_pIdManager->addParameterId(3, 64);
}

CMD8100_OldSenseController::~CMD8100_OldSenseController() noexcept(false)
{
    stopControllerThreads();
}

int CMD8100_OldSenseController::setVideoSystem(int p_nVideoSystem)
{
    if (p_nVideoSystem == 1) {
        std::printf("____set PAL\n");
        return sendFrame(ViscaExchange::commandFrame({0x24, 0x72, 0x00, 0x08}));
    }
    if (p_nVideoSystem == 0) {
        std::printf("____set NTSC\n");
        return sendFrame(ViscaExchange::commandFrame({0x24, 0x72, 0x00, 0x06}));
    }
    return 1;
}

int CMD8100_OldSenseController::writeVideoRegister(int p_nVideoSystem, int)
{
    // The result of the register write is not looked at: the block restarts.
    setVideoSystem(p_nVideoSystem);
    m_nVideoSystemChanged = 1;
    return 1;
}

bool CMD8100_OldSenseController::restartsWhenUnchanged()
{
    return m_nVideoSystemChanged == 1;
}
