#include "records/CMSRegisterParam.h"

#include "records/CopyList.h"

CMSRegisterParam::~CMSRegisterParam()
{
}

CMSDeviceRegisterInfoParam& CMSRegisterParam::getCMSDeviceRegisterInfoParam()
{
    return m_objCMSDeviceRegisterInfoParam;
}

const CMSDeviceRegisterInfoParam& CMSRegisterParam::getCMSDeviceRegisterInfoParam() const
{
    return m_objCMSDeviceRegisterInfoParam;
}

void CMSRegisterParam::setCMSDeviceRegisterInfoParam(const CMSDeviceRegisterInfoParam& p_objCMSDeviceRegisterInfoParam)
{
    m_objCMSDeviceRegisterInfoParam = p_objCMSDeviceRegisterInfoParam;
}

CMSExternConfigParam& CMSRegisterParam::getCMSExternConfigParam()
{
    return m_objCMSExternConfigParam;
}

const CMSExternConfigParam& CMSRegisterParam::getCMSExternConfigParam() const
{
    return m_objCMSExternConfigParam;
}

void CMSRegisterParam::setCMSExternConfigParam(const CMSExternConfigParam& p_objCMSExternConfigParam)
{
    m_objCMSExternConfigParam = p_objCMSExternConfigParam;
}

CMSRegisterServerParam& CMSRegisterParam::getCMSRegisterServerParam()
{
    return m_objCMSRegisterServerParam;
}

const CMSRegisterServerParam& CMSRegisterParam::getCMSRegisterServerParam() const
{
    return m_objCMSRegisterServerParam;
}

void CMSRegisterParam::setCMSRegisterServerParam(const CMSRegisterServerParam& p_objCMSRegisterServerParam)
{
    m_objCMSRegisterServerParam = p_objCMSRegisterServerParam;
}

std::vector<CMSCameraRegisterInfoParam>& CMSRegisterParam::getCMSCameraRegisterInfoParamList()
{
    return m_vecCMSCameraRegisterInfoParamList;
}

const std::vector<CMSCameraRegisterInfoParam>& CMSRegisterParam::getCMSCameraRegisterInfoParamList() const
{
    return m_vecCMSCameraRegisterInfoParamList;
}

void CMSRegisterParam::setCMSCameraRegisterInfoParamList(const std::vector<CMSCameraRegisterInfoParam>& p_vecCMSCameraRegisterInfoParamList)
{
    copyList(p_vecCMSCameraRegisterInfoParamList, m_vecCMSCameraRegisterInfoParamList);
}
