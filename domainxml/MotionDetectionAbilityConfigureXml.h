#ifndef DOMAINXML_MOTIONDETECTIONABILITYCONFIGUREXML_H
#define DOMAINXML_MOTIONDETECTIONABILITYCONFIGUREXML_H

#include "domainxml/IDomainXml.h"
#include "records/MotionDetectionAbilityConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The motion-detection ability (section "MotionDetectionAbility").
class MotionDetectionAbilityConfigureXml : public IDomainXml {
public:
    bool createDomainXmlNode(const MotionDetectionAbilityConfigure& config, SafePointer<DomainXmlNode>& node);
};

#endif
