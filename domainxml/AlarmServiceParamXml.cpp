#include "domainxml/AlarmServiceParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmServiceParamXml::createDomainXmlNode(const AlarmServiceParam& param, SafePointer<DomainXmlNode>& out)
{
    using R = AlarmServiceParam;
    return buildNode(out, [&](DomainXmlNode& n) {
        return appendNewChild(n, "AlarmServiceParam", [&](DomainXmlNode& child) {
            return setAttributes(child, param,
                attribute("AlarmCenterEnableFlag", &R::getAlarmCenterEnableFlag),
                attribute("AlarmCenterServerIP", &R::getAlarmCenterServerIP),
                attribute("AlarmCenterServerPort", &R::getAlarmCenterServerPort),
                attribute("AlarmEmailEnableFlag", &R::getAlarmEmailEnableFlag),
                attribute("AlarmEmailAddress", &R::getAlarmEmailAddress),
                attribute("IPProtoVer", &R::getIPProtoVer));
        });
    });
}
