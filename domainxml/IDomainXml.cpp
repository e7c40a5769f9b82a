#include "domainxml/IDomainXml.h"

IDomainXml::~IDomainXml() noexcept(false)
{
}
