#ifndef DOMAINXML_DEVICEOSDINFOXML_H
#define DOMAINXML_DEVICEOSDINFOXML_H

#include "records/DeviceOSDInfo.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The device's OSD settings, written on the element it is given: the position
// type, the time display and the per-camera OSD texts.
class DeviceOSDInfoXml {
public:
    bool createDomainXmlNode(const DeviceOSDInfo& info, SafePointer<DomainXmlNode>& out);
};

#endif
