#include "sensor/host/IGPIO.h"

IGPIO::~IGPIO() {}
