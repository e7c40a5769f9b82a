#include "domainxml/CashRegistersParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"
#include "domainxml/ExternInterfaceXml.h"

using namespace domainxml;

bool CashRegistersParamXml::createDomainXmlNode(const CashRegistersParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = CashRegistersParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param,
                   attribute("EnableFlag", &R::getEnableFlag),
                   attribute("OSDTopX", &R::getOSDTopX),
                   attribute("OSDTopY", &R::getOSDTopY),
                   attribute("OSDLanguage", &R::getOSDLanguage))
            && appendNewChild(n, "CameraList", [&](DomainXmlNode& list) {
                   return appendEach(list, param.getCameraList(), "CameraId",
                                     [](DomainXmlNode& entry, int id) { return setValue(entry, "CameraId", id); });
               })
            && appendChild(n, "ExternInterface", ExternInterfaceXml(), param.getExternInterface());
    });
}
