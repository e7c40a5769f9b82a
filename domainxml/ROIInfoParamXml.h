#ifndef DOMAINXML_ROIINFOPARAMXML_H
#define DOMAINXML_ROIINFOPARAMXML_H

#include "records/ROIInfoParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One region of interest with its "AreaParam" child.
class ROIInfoParamXml {
public:
    bool createDomainXmlNode(const ROIInfoParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
