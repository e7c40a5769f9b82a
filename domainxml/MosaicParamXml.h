#ifndef DOMAINXML_MOSAICPARAMXML_H
#define DOMAINXML_MOSAICPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/MosaicParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The mosaic block size of a privacy mask.
class MosaicParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const MosaicParam& mosaic, SafePointer<DomainXmlNode>& node);
};

#endif
