#include "technic/ISinglton.h"

ISinglton::~ISinglton()
{
}
