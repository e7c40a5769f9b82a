#include "oldconfig/SpecialCustomConfig.h"

SpecialCustomConfig::SpecialCustomConfig()
    : m_nMode(1)
    , m_frame(m_tool)
{
}

SpecialCustomConfig::~SpecialCustomConfig()
{
    close();
}

bool SpecialCustomConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_strPath = path;
    m_nMode = mode;
    return m_frame.openOrCreate(m_strPath, m_nMode, openMode, "SpecialCustomConfig");
}

bool SpecialCustomConfig::getShowFlag(const char* nodeName, bool& flag)
{
    SafePointer<XmlConfigureNode> node;
    if (!m_frame.getNode(nodeName, node)) {
        return false;
    }
    OldXmlValue::readBool(*node, "ShowFlag", flag);
    return true;
}

bool SpecialCustomConfig::getResolutionNameShowFlag(bool& flag)
{
    return getShowFlag("ResolutionName", flag);
}

bool SpecialCustomConfig::getEncodeTypeShowFlag(bool& flag)
{
    return getShowFlag("EncodeType", flag);
}

bool SpecialCustomConfig::getStreamNameShowFlag(bool& flag)
{
    return getShowFlag("StreamName", flag);
}

bool SpecialCustomConfig::getDisplayInfoShowFlag(bool& flag)
{
    return getShowFlag("DisplayInfo", flag);
}

bool SpecialCustomConfig::getFrameRateShowFlag(bool& flag)
{
    return getShowFlag("FrameRate", flag);
}

bool SpecialCustomConfig::getBitRateShowFlag(bool& flag)
{
    return getShowFlag("BitRate", flag);
}

bool SpecialCustomConfig::close()
{
    return m_frame.close();
}

bool SpecialCustomConfig::isLoaded() const
{
    return m_frame.isLoaded();
}
