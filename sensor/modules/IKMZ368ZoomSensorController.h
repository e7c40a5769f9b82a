#ifndef SENSOR_MODULES_IKMZ368ZOOMSENSORCONTROLLER_H
#define SENSOR_MODULES_IKMZ368ZOOMSENSORCONTROLLER_H

#include <atomic>

#include "sensor/core/ISensorController.h"

// Base of the zoom camera blocks that share one privacy-mask command set:
// four-byte mask frames sent through DVSendParam, which waits for the module
// to echo the frame and compares the echo, with three tries. The pure slots
// of ISensorController get default bodies that talk to no module; every
// subclass replaces them.
class IKMZ368ZoomSensorController : public ISensorController {
public:
    static const int kEchoWait = 5;

    explicit IKMZ368ZoomSensorController(int p_nModuleId);
    ~IKMZ368ZoomSensorController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;

    // 1 when the module echoed the p_nLength bytes unchanged within three tries.
    int DVSendParam(const char* p_pFrame, int p_nLength);

    int setRegion(int p_nRegion);
    int getRegion(int& p_nValue);
    int setMask();
    int showMask();
    int hideMask();
    int clearMask();
    int clearAllMask();
    int increaseWidth();
    int decreaseWidth();
    int increaseHight();
    int decreaseHight();

protected:
    // The mask region the mask ids act on; set by host sets and by the
    // pairs of a switch or a whole set, which may run at once.
    std::atomic<int> m_nRegion;

private:
    // A1 <code> <byte 2> FF sent for a selected region (or always, when
    // p_bNeedsRegion is false); p_szFailedText logged on failure.
    int sendMaskFrame(int p_nCode, int p_nByte2, bool p_bNeedsRegion, const char* p_szFailedText);
};

#endif
