#include "sensor/host/ModuleConfigure.h"

ModuleConfigure::ModuleConfigure() : m_nModuleId(0) {}

int ModuleConfigure::getModuleId() const
{
    return m_nModuleId;
}

void ModuleConfigure::setModuleId(int p_nModuleId)
{
    m_nModuleId = p_nModuleId;
}

const std::string& ModuleConfigure::getDetail() const
{
    return m_strDetail;
}

void ModuleConfigure::setDetail(const std::string& p_strDetail)
{
    m_strDetail = p_strDetail;
}

const std::string& ModuleConfigure::getParameters() const
{
    return m_strParameters;
}

void ModuleConfigure::setParameters(const std::string& p_strParameters)
{
    m_strParameters = p_strParameters;
}
