#ifndef SENSOR_MODULES_SONYCH3310SENSECONTROLLER_H
#define SENSOR_MODULES_SONYCH3310SENSECONTROLLER_H

#include "sensor/modules/SonyCameraBlock.h"
#include "sensor/modules/ViscaPrintTool.h"

class SONYCH3310SenseController;
typedef SonyCameraBlock<SONYCH3310SenseController, ISensorController> SonyCH3310Block;

// Sony CH3310 camera block (module id 18), driven with VISCA over the
// camera's serial port; an infrared lamp board may share the line. Its
// exposure ids are read from the module, its start-up checks the
// synchronisation register twice.
class SONYCH3310SenseController : public SonyCH3310Block {
public:
    SONYCH3310SenseController();
    ~SONYCH3310SenseController() noexcept(false) override;

    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;

    int setVideoSystem(int p_nVideoSystem);
    // Exposure readings: the only ids whose value is asked of the module.
    int getExposalMode(int& p_nValue);
    int getShutter(int& p_nValue);
    int getIris(int& p_nValue);
    int getGain(int& p_nValue);

    using SonyCH3310Block::restartPending;

protected:
    int checkInterSync() override;

private:
    int askValue(int p_nCategory, int& p_nValue, const char* p_szFailedText);
};

// Console dumps of int values and bytes, "0x%02x\t" each, then a newline.
namespace CH3310_TOOL {
inline void printIntArray(int* p_pValues, int p_nCount)
{
    ViscaPrintTool::printIntArray(p_pValues, p_nCount);
}
inline void printArray(char* p_pBytes, int p_nCount)
{
    ViscaPrintTool::printArray(p_pBytes, p_nCount);
}
}  // namespace CH3310_TOOL

#endif
