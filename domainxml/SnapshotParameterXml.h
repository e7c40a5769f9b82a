#ifndef DOMAINXML_SNAPSHOTPARAMETERXML_H
#define DOMAINXML_SNAPSHOTPARAMETERXML_H

#include "domainxml/IDomainXml.h"
#include "records/SnapshotParameter.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// How snapshots are taken, with the "VideoResolution" child.
class SnapshotParameterXml : public IDomainXml {
public:
    bool createDomainXmlNode(const SnapshotParameter& param, SafePointer<DomainXmlNode>& node);
};

#endif
