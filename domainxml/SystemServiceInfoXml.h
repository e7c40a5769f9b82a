#ifndef DOMAINXML_SYSTEMSERVICEINFOXML_H
#define DOMAINXML_SYSTEMSERVICEINFOXML_H

#include "domainxml/IDomainXml.h"
#include "records/SystemServiceInfo.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// FTP and Telnet switches and the web language, written in place.
class SystemServiceInfoXml : public IDomainXml {
public:
    bool createDomainXmlNode(const SystemServiceInfo& info, SafePointer<DomainXmlNode>& node);
};

#endif
