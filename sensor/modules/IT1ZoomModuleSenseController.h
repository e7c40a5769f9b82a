#ifndef SENSOR_MODULES_IT1ZOOMMODULESENSECONTROLLER_H
#define SENSOR_MODULES_IT1ZOOMMODULESENSECONTROLLER_H

#include "sensor/modules/IBaseIT1SenseController.h"

// Controller of the IT1 zoom module (module id 9): the IT1 family plus the
// lens on a second serial line ("RS485"); ids 20 to 22 are the lens's.
class IT1ZoomModuleSenseController : public IBaseIT1SenseController {
public:
    IT1ZoomModuleSenseController();
    ~IT1ZoomModuleSenseController() noexcept(false) override;

    int setFocusMode(int p_nMode) override;
    int getFocusMode(int& p_nMode) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;

    int setAutoFocus(int p_nSetting);
    int getAutoFocus(int& p_nSetting);
    int setAdjustLens(int p_nValue);

protected:
    int m_nRS485Handle;

private:
    static const ModuleSerialPort::Texts kLensPort;
    // What the lens rows give for an id they do not hold.
    static const int kNotLens = -2;
    static const SummedFrameRow<IT1ZoomModuleSenseController> kLensRows[];

    int sendLensCommand(const char* p_pCommand);
};

#endif
