#include "platform/sensorhost/IUARTController.h"

IUARTController::~IUARTController() {}
