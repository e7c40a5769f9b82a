#ifndef DOMAINXML_SNAPSHOTCONFIGXML_H
#define DOMAINXML_SNAPSHOTCONFIGXML_H

#include "domainxml/IDomainXml.h"
#include "records/SnapShotConfig.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The stream that serves snapshots.
class SnapShotConfigXml : public IDomainXml {
public:
    bool createDomainXmlNode(const SnapShotConfig& config, SafePointer<DomainXmlNode>& node);
};

#endif
