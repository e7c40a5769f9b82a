#include "domainxml/MotionDetectionParamXmlV2.h"

#include "domainxml/DetectionAreaXmlV2.h"
#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool MotionDetectionParamXmlV2::createDomainXmlNode(const MotionDetectionParamV2& param, SafePointer<DomainXmlNode>& node)
{
    using R = MotionDetectionParamV2;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param,
                   attribute("CheckBlockNum", &R::getCheckBlockNum),
                   attribute("Sensitivity", &R::getSensitivity))
            && appendChild(n, "DetectionAreaV2", DetectionAreaXmlV2(), param.getDetectionAreaV2());
    });
}
