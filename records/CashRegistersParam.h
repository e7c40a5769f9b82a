#ifndef RECORDS_CASHREGISTERSPARAM_H
#define RECORDS_CASHREGISTERSPARAM_H

#include <vector>

#include "records/ExternInterface.h"

// An external cash-register device with its overlay position and
// language and the cameras it applies to (old external-device file). The
// model is taken but not written.
class CashRegistersParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    int getOSDTopX() const;
    void setOSDTopX(int p_nOSDTopX);

    int getOSDTopY() const;
    void setOSDTopY(int p_nOSDTopY);

    int getOSDLanguage() const;
    void setOSDLanguage(int p_nOSDLanguage);

    int getModel() const;
    void setModel(int p_nModel);

    std::vector<int>& getCameraList();
    const std::vector<int>& getCameraList() const;
    void setCameraList(const std::vector<int>& p_vecCameraList);

    ExternInterface& getExternInterface();
    const ExternInterface& getExternInterface() const;
    void setExternInterface(const ExternInterface& p_objExternInterface);

private:
    bool m_bEnableFlag = false;
    int m_nOSDTopX = 0;
    int m_nOSDTopY = 0;
    int m_nOSDLanguage = 1;
    int m_nModel = 1;
    std::vector<int> m_vecCameraList;
    ExternInterface m_objExternInterface;
};

#endif
