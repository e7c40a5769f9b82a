#ifndef DOMAINXML_SCANREGISTERSPARAMXML_H
#define DOMAINXML_SCANREGISTERSPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/ScanRegistersParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// An external scan-register device, written in place: its attributes, the
// "CameraIdList" and its "ExternInterface" with the serial port.
class ScanRegistersParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScanRegistersParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
