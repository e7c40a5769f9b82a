#include "technic/BaseSafePointer.h"

BaseSafePointer::~BaseSafePointer() noexcept(false)
{
}
