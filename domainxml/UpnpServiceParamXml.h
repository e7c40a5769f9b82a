#ifndef DOMAINXML_UPNPSERVICEPARAMXML_H
#define DOMAINXML_UPNPSERVICEPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/UpnpServiceParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The UPnP switch. The writer does not fill the node it is handed: it puts
// a new element "UpnpServiceParam" with "UpnpEnableFlag" into the handle
// (also into an empty one) and always returns true.
class UpnpServiceParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const UpnpServiceParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
