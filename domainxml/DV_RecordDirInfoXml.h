#ifndef DOMAINXML_DVRECORDDIRINFOXML_H
#define DOMAINXML_DVRECORDDIRINFOXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/DV_RecordDirInfo.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Recording and snapshot directories: one "DV_RecordDirInfo" element per
// directory.
class DV_RecordDirInfoXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<DV_RecordDirInfo>& dirs, SafePointer<DomainXmlNode>& out);
};

#endif
