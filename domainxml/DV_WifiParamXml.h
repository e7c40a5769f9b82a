#ifndef DOMAINXML_DVWIFIPARAMXML_H
#define DOMAINXML_DVWIFIPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/DV_WifiParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Wireless settings: one "DV_WifiParam" element per record, directly under
// the node. SSID and password are written as the record holds them.
class DV_WifiParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const DV_WifiParam& param, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<DV_WifiParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
