#include "sensor/host/IUARTController.h"

IUARTController::~IUARTController() {}
