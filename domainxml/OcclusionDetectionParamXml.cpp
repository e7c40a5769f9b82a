#include "domainxml/OcclusionDetectionParamXml.h"

#include "domainxml/DetectionAreaXml.h"
#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool OcclusionDetectionParamXml::createDomainXmlNode(const OcclusionDetectionParam& param, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param, attribute("Sensitivity", &OcclusionDetectionParam::getSensitivity))
            && appendNewChild(n, "DetectionAreaList", [&](SafePointer<DomainXmlNode>& container) {
                   return DetectionAreaXml().createDomainXmlNode(param.getDetectionAreaList(), container);
               });
    });
}
