#ifndef RECORDS_CMSREGISTERPARAM_H
#define RECORDS_CMSREGISTERPARAM_H

#include <vector>

#include "records/CMSCameraRegisterInfoParam.h"
#include "records/CMSDeviceRegisterInfoParam.h"
#include "records/CMSExternConfigParam.h"
#include "records/CMSRegisterServerParam.h"

// The registration with the central management platform as a whole, built
// from "CMSRegisterInfoConfigure.xml". Written as the child elements
// "CMSDeviceRegisterInfoParam", "CMSExternConfigParam",
// "CMSRegisterServerParam" and "CMSCameraRegisterInfoParamList".
class CMSRegisterParam
{
public:
    CMSRegisterParam() = default;
    CMSRegisterParam(const CMSRegisterParam& p_objOther) = default;
    CMSRegisterParam& operator=(const CMSRegisterParam& p_objOther) = default;
    virtual ~CMSRegisterParam();

    CMSDeviceRegisterInfoParam& getCMSDeviceRegisterInfoParam();
    const CMSDeviceRegisterInfoParam& getCMSDeviceRegisterInfoParam() const;
    void setCMSDeviceRegisterInfoParam(const CMSDeviceRegisterInfoParam& p_objCMSDeviceRegisterInfoParam);

    CMSExternConfigParam& getCMSExternConfigParam();
    const CMSExternConfigParam& getCMSExternConfigParam() const;
    void setCMSExternConfigParam(const CMSExternConfigParam& p_objCMSExternConfigParam);

    CMSRegisterServerParam& getCMSRegisterServerParam();
    const CMSRegisterServerParam& getCMSRegisterServerParam() const;
    void setCMSRegisterServerParam(const CMSRegisterServerParam& p_objCMSRegisterServerParam);

    std::vector<CMSCameraRegisterInfoParam>& getCMSCameraRegisterInfoParamList();
    const std::vector<CMSCameraRegisterInfoParam>& getCMSCameraRegisterInfoParamList() const;
    void setCMSCameraRegisterInfoParamList(const std::vector<CMSCameraRegisterInfoParam>& p_vecCMSCameraRegisterInfoParamList);

private:
    CMSDeviceRegisterInfoParam m_objCMSDeviceRegisterInfoParam;
    CMSExternConfigParam m_objCMSExternConfigParam;
    CMSRegisterServerParam m_objCMSRegisterServerParam;
    std::vector<CMSCameraRegisterInfoParam> m_vecCMSCameraRegisterInfoParamList;
};

#endif
