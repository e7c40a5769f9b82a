#ifndef DOMAINXML_NTPPARAMV2XML_H
#define DOMAINXML_NTPPARAMV2XML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/NTPParamV2.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Time servers: one "NTPParamV2" element per server.
class NTPParamV2Xml : public IDomainXml {
public:
    bool createDomainXmlNode(const NTPParamV2& param, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<NTPParamV2>& params, SafePointer<DomainXmlNode>& out);
};

#endif
