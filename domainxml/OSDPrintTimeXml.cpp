#include "domainxml/OSDPrintTimeXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

OSDPrintTimeXml::~OSDPrintTimeXml()
{
}

bool OSDPrintTimeXml::createDomainXmlNode(const OSDPrintTime& time, SafePointer<DomainXmlNode>& node)
{
    using R = OSDPrintTime;
    return writeAttributes(node, time,
        attribute("OSDType", &R::getOSDType),
        attribute("Time", &R::getTime));
}
