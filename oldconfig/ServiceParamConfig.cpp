#include "oldconfig/ServiceParamConfig.h"

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/XmlConfigureTool.h"

ServiceParamConfig::ServiceParamConfig(int mode, const std::string& path)
    : m_strPath(path)
    , m_nMode(mode)
{
}

ServiceParamConfig::~ServiceParamConfig()
{
}

bool ServiceParamConfig::readSwitch(const char* nodeName, const char* valueName, bool& flag)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    m_bLoaded = false;
    if (!frame.openOrCreate(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY, "ServiceParam")) {
        return false;
    }
    m_bLoaded = frame.isLoaded();
    SafePointer<XmlConfigureNode> node;
    if (frame.getNode(nodeName, node)) {
        OldXmlValue::readBool(*node, valueName, flag);
    } else {
        tool.removeConfigNode(nodeName);
        SafePointer<XmlConfigureNode> fresh(new XmlConfigureNode(nodeName, m_nMode));
        tool.addConfigNode(fresh);
        fresh->setProperty(valueName, false);
        flag = false;
    }
    frame.close();
    return true;
}

bool ServiceParamConfig::wasLoaded() const
{
    return m_bLoaded;
}

bool ServiceParamConfig::getUpnpServiceParam(UpnpServiceParam& param)
{
    bool flag = param.getUpnpEnableFlag();
    if (!readSwitch("UpnpServiceParam", "UpnpEnableFlag", flag)) {
        return false;
    }
    param.setUpnpEnableFlag(flag);
    return true;
}

bool ServiceParamConfig::getBonjourServiceParam(BonjourServiceParam& param)
{
    bool flag = param.getBonjourEnableFlag();
    if (!readSwitch("BonjourServiceParam", "BonjourEnableFlag", flag)) {
        return false;
    }
    param.setBonjourEnableFlag(flag);
    return true;
}
