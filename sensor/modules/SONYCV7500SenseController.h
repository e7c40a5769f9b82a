#ifndef SENSOR_MODULES_SONYCV7500SENSECONTROLLER_H
#define SENSOR_MODULES_SONYCV7500SENSECONTROLLER_H

#include "sensor/modules/SonyCameraBlock.h"
#include "sensor/modules/ViscaPrintTool.h"

class SONYCV7500SenseController;
typedef SonyCameraBlock<SONYCV7500SenseController, ISensorController> SonyCV7500Block;

// Sony CV7500 camera block (module id 19), driven with VISCA; besides the
// common settings it has a stabilizer, defog, iris and focus steps and a
// point-light focus mode whose switch ends in a device reboot.
class SONYCV7500SenseController : public SonyCV7500Block {
public:
    SONYCV7500SenseController();
    ~SONYCV7500SenseController() noexcept(false) override;

    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;

    // Writes the video-format register 72 with the target format.
    int setVideoSystem(int p_nVideoSystem, int p_nFormat);
    int FocusUp();
    int FocusDown();
    int getFocusNearLimit(int& p_nValue);
    int checkPointLightFocusMode(int& p_nState);
    int OpenPointLightFocus(int p_nValue);
    int ClosePointLightFocus(int p_nValue);

    // The format register value for a video system and picture size; 0 when
    // the pair has none.
    static int videoFormat(int p_nVideoSystem, int p_nWidth, int p_nHeight);

protected:
    // The wide-dynamic mode and the defog wait for the automatic exposure.
    const std::vector<KeptGate>& keptGates() const override;

private:
    int switchPointLight(bool p_bOpen);

    bool m_bPointLightSwitching;
};

namespace CV7500_TOOL {
inline void printIntArray(int* p_pValues, int p_nCount)
{
    ViscaPrintTool::printIntArray(p_pValues, p_nCount);
}
inline void printArray(char* p_pBytes, int p_nCount)
{
    ViscaPrintTool::printArray(p_pBytes, p_nCount);
}
}  // namespace CV7500_TOOL

#endif
