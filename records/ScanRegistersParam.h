#ifndef RECORDS_SCANREGISTERSPARAM_H
#define RECORDS_SCANREGISTERSPARAM_H

#include <vector>

#include "records/ExternInterface.h"

// An external scanner device with its overlay position, display count
// and the cameras it applies to (old external-device file). The camera list
// is written as the child "CameraIdList".
class ScanRegistersParam
{
public:
    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    int getOSDTopX() const;
    void setOSDTopX(int p_nOSDTopX);

    int getOSDTopY() const;
    void setOSDTopY(int p_nOSDTopY);

    int getOSDDisplayNum() const;
    void setOSDDisplayNum(int p_nOSDDisplayNum);

    std::vector<int>& getCameraIdList();
    const std::vector<int>& getCameraIdList() const;
    void setCameraIdList(const std::vector<int>& p_vecCameraIdList);

    ExternInterface& getExternInterface();
    const ExternInterface& getExternInterface() const;
    void setExternInterface(const ExternInterface& p_objExternInterface);

private:
    bool m_bEnableFlag = false;
    int m_nOSDTopX = 0;
    int m_nOSDTopY = 0;
    int m_nOSDDisplayNum = 0;
    std::vector<int> m_vecCameraIdList;
    ExternInterface m_objExternInterface;
};

#endif
