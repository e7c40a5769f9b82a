#ifndef DOMAINXML_CASHREGISTERSPARAMXML_H
#define DOMAINXML_CASHREGISTERSPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/CashRegistersParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The cash-register setting, written on the element it is given, with its
// camera list and serial interface as children (the model is not written).
class CashRegistersParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const CashRegistersParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
