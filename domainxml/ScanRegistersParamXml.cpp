#include "domainxml/ScanRegistersParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"
#include "domainxml/ExternInterfaceXml.h"

using namespace domainxml;

bool ScanRegistersParamXml::createDomainXmlNode(const ScanRegistersParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = ScanRegistersParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        ExternInterfaceXml externInterface;
        return setAttributes(n, param,
                   attribute("EnableFlag", &R::getEnableFlag),
                   attribute("OSDTopX", &R::getOSDTopX),
                   attribute("OSDTopY", &R::getOSDTopY),
                   attribute("OSDDisplayNum", &R::getOSDDisplayNum))
            && appendNewChild(n, "CameraIdList", [&](DomainXmlNode& list) {
                   return appendEach(list, param.getCameraIdList(), "CameraId",
                                     [](DomainXmlNode& entry, int id) { return setValue(entry, "CameraId", id); });
               })
            && appendChild(n, "ExternInterface", externInterface, param.getExternInterface());
    });
}
