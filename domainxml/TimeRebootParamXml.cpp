#include "domainxml/TimeRebootParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/RebootTimeXml.h"

using namespace domainxml;

bool TimeRebootParamXml::createDomainXmlNode(const TimeRebootParam& param, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        // The flag's set result does not decide the outcome.
        setValue(n, "EnableTimeReboot", param.getEnableTimeReboot());
        return appendNewChild(n, "RebootTimeList", [&](NodePtr& list) {
            RebootTimeXml times;
            return times.createDomainXmlNode(param.getRebootTimeList(), list);
        });
    });
}
