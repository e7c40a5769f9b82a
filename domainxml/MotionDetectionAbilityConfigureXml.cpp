#include "domainxml/MotionDetectionAbilityConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool MotionDetectionAbilityConfigureXml::createDomainXmlNode(const MotionDetectionAbilityConfigure& config,
                                                             SafePointer<DomainXmlNode>& node)
{
    using R = MotionDetectionAbilityConfigure;
    return writeAttributes(node, config,
        attribute("minSensitivity", &R::getMinSensitivity),
        attribute("maxSensitivity", &R::getMaxSensitivity),
        attribute("maxWidthCellNumber", &R::getMaxWidthCellNumber),
        attribute("maxHeightCellNumber", &R::getMaxHeightCellNumber),
        attribute("defaultSensitivity", &R::getDefaultSensitivity),
        attribute("defaultWidthCellNumber", &R::getDefaultWidthCellNumber),
        attribute("defaultHeightCellNumber", &R::getDefaultHeightCellNumber));
}
