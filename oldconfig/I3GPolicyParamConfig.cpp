#include "oldconfig/I3GPolicyParamConfig.h"

#include <vector>

#include "oldconfig/OldXmlEventElements.h"

I3GPolicyParamConfig::I3GPolicyParamConfig()
    : m_nMode(1)
    , m_frame(m_tool)
{
}

I3GPolicyParamConfig::~I3GPolicyParamConfig()
{
    close();
}

bool I3GPolicyParamConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_strPath = path;
    m_nMode = mode;
    return m_frame.openOrCreate(m_strPath, m_nMode, openMode, "I3GPolicyParamConfig");
}

bool I3GPolicyParamConfig::close()
{
    return m_frame.close();
}

bool I3GPolicyParamConfig::getI3GPolicyParam(I3GPolicyParam& param)
{
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    if (!m_tool.getConfigNodeList("I3GPolicyParam", nodes)) {
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("EnableFlag", &I3GPolicyParam::setEnableFlag));

        I3GMessageConnectPolicyParam message;
        readI3GMessageConnectPolicyParam(node, message);
        param.setI3GMessageConnectPolicyParam(message);

        I3GTimeConnectPolicyParam time;
        readI3GTimeConnectPolicyParam(node, time);
        param.setI3GTimeConnectPolicyParam(time);
    }
    return true;
}

void I3GPolicyParamConfig::readI3GMessageConnectPolicyParam(const SafePointer<XmlConfigureNode>& node,
                                                            I3GMessageConnectPolicyParam& param)
{
    std::vector<SafePointer<XmlConfigureNode> > children;
    node->getConfigNodeList("3GMessageConnectPolicyParam", children);
    using R = I3GMessageConnectPolicyParam;
    for (const SafePointer<XmlConfigureNode>& child : children) {
        readOldXmlFields(*child, param, OLD_XML_LENIENT, OldXmlField("EnableFlag", &R::setEnableFlag),
                         OldXmlField("ConnectMessagePhoneNO", &R::setConnectMessagePhoneNO),
                         OldXmlField("ConnectMessageContent", &R::setConnectMessageContent),
                         OldXmlField("DisconnectMessagePhoneNO", &R::setDisconnectMessagePhoneNO),
                         OldXmlField("DisconnectMessageContent", &R::setDisconnectMessageContent));
    }
}

void I3GPolicyParamConfig::readI3GTimeConnectPolicyParam(const SafePointer<XmlConfigureNode>& node,
                                                         I3GTimeConnectPolicyParam& param)
{
    std::vector<SafePointer<XmlConfigureNode> > children;
    node->getConfigNodeList("3GTimeConnectPolicyParam", children);
    using R = I3GTimeConnectPolicyParam;
    for (const SafePointer<XmlConfigureNode>& child : children) {
        readOldXmlFields(*child, param, OLD_XML_LENIENT, OldXmlField("EnableFlag", &R::setEnableFlag),
                         OldXmlField("OnlineMode", &R::setOnlineMode));
        // Every child replaces the schedule, with an empty one when it has
        // none to give.
        ScheduleTimeParam schedule;
        readScheduleTimeParam(child, schedule);
        param.setScheduleTimeParam(schedule);
    }
}

bool I3GPolicyParamConfig::readScheduleTimeParam(const SafePointer<XmlConfigureNode>& node,
                                                 ScheduleTimeParam& schedule)
{
    return OldXmlEventElements::readScheduleTimeParam(node, schedule);
}
