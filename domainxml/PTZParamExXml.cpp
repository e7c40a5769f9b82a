#include "domainxml/PTZParamExXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/PTZParamXml.h"

using namespace domainxml;

bool PTZParamExXml::createDomainXmlNode(const PTZParamEx& param, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param, attribute("InternalPTZId", &PTZParamEx::getInternalPTZId))
            && appendNewChild(n, "PTZParamList", [&](SafePointer<DomainXmlNode>& list) {
                   return PTZParamXml().createDomainXmlNode(param.getPTZParamList(), list);
               });
    });
}
