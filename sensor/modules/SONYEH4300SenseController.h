#ifndef SENSOR_MODULES_SONYEH4300SENSECONTROLLER_H
#define SENSOR_MODULES_SONYEH4300SENSECONTROLLER_H

#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "sensor/modules/SonyCameraBlock.h"
#include "sensor/modules/ViscaPrintTool.h"

class SONYEH4300SenseController;
typedef SonyCameraBlock<SONYEH4300SenseController, IKMZ368ZoomSensorController> SonyEH4300Block;

// Sony EH4300 zoom camera block (module id 11): VISCA over the camera's
// serial port, with the zoom family's privacy masks as ids 65 to 74.
class SONYEH4300SenseController : public SonyEH4300Block {
public:
    SONYEH4300SenseController();
    ~SONYEH4300SenseController() noexcept(false) override;

    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;

    int setVideoSystem(int p_nVideoSystem);
    int FocusUp();
    int FocusDown();
    int OnePushTrigger();
    int getFocusNearLimit(int& p_nValue);

    using SonyEH4300Block::restartPending;

    // The mask operations as parameter ids (the value plays no part).
    int setRegionId(int p_nRegion);
    int getRegionId(int& p_nValue);
    int setMaskId(int p_nValue);
    int showMaskId(int p_nValue);
    int hideMaskId(int p_nValue);
    int clearMaskId(int p_nValue);
    int clearAllMaskId(int p_nValue);
    int increaseWidthId(int p_nValue);
    int decreaseWidthId(int p_nValue);
    int increaseHightId(int p_nValue);
    int decreaseHightId(int p_nValue);

protected:
    int checkInterSync() override;
};

namespace EH4300_TOOL {
inline void printIntArray(int* p_pValues, int p_nCount)
{
    ViscaPrintTool::printIntArray(p_pValues, p_nCount);
}
inline void printArray(char* p_pBytes, int p_nCount)
{
    ViscaPrintTool::printArray(p_pBytes, p_nCount);
}
}  // namespace EH4300_TOOL

#endif
