#include "domainxml/BroadcastParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool BroadcastParamXml::createDomainXmlNode(const BroadcastParam& param, SafePointer<DomainXmlNode>& out)
{
    using R = BroadcastParam;
    return buildNode(out, [&](DomainXmlNode& n) {
        return appendNewChild(n, "BroadcastParam", [&](DomainXmlNode& child) {
            return setAttributes(child, param,
                attribute("BroadcastEnableFlag", &R::getBroadcastEnableFlag),
                attribute("BroadcastPort", &R::getBroadcastPort),
                attribute("BroadcastInterval", &R::getBroadcastInterval),
                attribute("ReserveValue1", &R::getReserveValue1),
                attribute("ReserveValue2", &R::getReserveValue2),
                attribute("ReserveValue3", &R::getReserveValue3));
        });
    });
}
