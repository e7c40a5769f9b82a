#include "oldconfig/ProtocolSecurityConfig.h"

namespace {

const char kRootName[] = "ProtocolSecurityConfig";
const char kNodeName[] = "UserVerification";

}  // namespace

ProtocolSecurityConfig::ProtocolSecurityConfig()
    : m_nMode(1)
    , m_frame(m_tool)
{
}

ProtocolSecurityConfig::~ProtocolSecurityConfig()
{
    close();
}

bool ProtocolSecurityConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_strPath = path;
    m_nMode = mode;
    return m_frame.openOrCreate(m_strPath, m_nMode, openMode, kRootName);
}

bool ProtocolSecurityConfig::init(const std::string& path)
{
    m_nMode = 1;
    m_strPath = path;
    m_tool.setRootNodeName(kRootName);
    return open(1, m_strPath, XmlConfigureTool::MODE_READ_WRITE);
}

bool ProtocolSecurityConfig::getSecurityVerificationType(int& type)
{
    SafePointer<XmlConfigureNode> node;
    return m_frame.getNode(kNodeName, node) && OldXmlValue::readInt(*node, "SecurityVerificationType", type);
}

bool ProtocolSecurityConfig::getEnableFlag(bool& flag)
{
    SafePointer<XmlConfigureNode> node;
    if (!m_frame.getNode(kNodeName, node)) {
        return false;
    }
    OldXmlValue::readBool(*node, "EnableFlag", flag);
    return true;
}

bool ProtocolSecurityConfig::close()
{
    return m_frame.close();
}
