#include "oldconfig/MTUParamConfig.h"

MTUParamConfig::MTUParamConfig()
    : m_nMode(1)
    , m_frame(*this)
{
}

MTUParamConfig::~MTUParamConfig()
{
    close();
}

bool MTUParamConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_nMode = mode;
    return m_frame.openExisting(path, m_nMode, openMode, "MTUParamConfig");
}

int MTUParamConfig::getMTUParam(MTUParam& param)
{
    return m_frame.readStrict("MTUParam", param, OldXmlField("MTUValue", &MTUParam::setMTUValue));
}

bool MTUParamConfig::close()
{
    return m_frame.close();
}
