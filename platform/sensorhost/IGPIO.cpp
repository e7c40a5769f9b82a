#include "platform/sensorhost/IGPIO.h"

IGPIO::~IGPIO() {}
