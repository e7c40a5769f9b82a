#include "domainxml/I3GTimeConnectPolicyParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleTimeParamXml.h"

using namespace domainxml;

bool I3GTimeConnectPolicyParamXml::createDomainXmlNode(const I3GTimeConnectPolicyParam& param,
                                                       SafePointer<DomainXmlNode>& node)
{
    using R = I3GTimeConnectPolicyParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param,
                   attribute("EnableFlag", &R::getEnableFlag),
                   attribute("OnlineMode", &R::getOnlineMode))
            && appendChild(n, "ScheduleTimeParam", ScheduleTimeParamXml(), param.getScheduleTimeParam());
    });
}
