#ifndef DOMAINXML_ROICONFIGUREXML_H
#define DOMAINXML_ROICONFIGUREXML_H

#include <vector>

#include "records/ROIConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The regions of interest of each stream (section "ROIConfig"): one
// "ROIConfigure" entry per stream.
class ROIConfigureXml {
public:
    bool createDomainXmlNode(const std::vector<ROIConfigure>& configs, SafePointer<DomainXmlNode>& node);
};

#endif
