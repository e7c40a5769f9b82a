#ifndef DOMAINXML_SERVERPARAMETERXML_H
#define DOMAINXML_SERVERPARAMETERXML_H

#include "domainxml/IDomainXml.h"
#include "records/ServerParameter.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Server identity and ports, written in place, with the "DevicePort" child.
class ServerParameterXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ServerParameter& param, SafePointer<DomainXmlNode>& node);
};

#endif
