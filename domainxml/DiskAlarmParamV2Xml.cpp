#include "domainxml/DiskAlarmParamV2Xml.h"

#include "domainxml/AlarmOutActionXml.h"
#include "domainxml/AlarmPTZActionXml.h"
#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool DiskAlarmParamV2Xml::createDomainXmlNode(const DiskAlarmParamV2& param, SafePointer<DomainXmlNode>& node)
{
    using R = DiskAlarmParamV2;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param,
                   attribute("Interval", &R::getInterval),
                   attribute("AlarmThreshold", &R::getAlarmThreshold),
                   attribute("AlarmEnableFlag", &R::getAlarmEnableFlag))
            && appendList(n, param.getAlarmOutActionList(), "AlarmOutAction", AlarmOutActionXml(), "AlarmOutActionLIST")
            && appendList(n, param.getAlarmPTZActionList(), "AlarmPTZAction", AlarmPTZActionXml());
    });
}
