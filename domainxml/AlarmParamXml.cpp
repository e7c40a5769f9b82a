#include "domainxml/AlarmParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmParamXml::createDomainXmlNode(const AlarmParam& param, SafePointer<DomainXmlNode>& node)
{
    return writeAttributes(node, param, attribute("AlarmInterval", &AlarmParam::getAlarmInterval));
}
