#ifndef SENSOR_MODULES_CMD8100_OLD_TOOL_H
#define SENSOR_MODULES_CMD8100_OLD_TOOL_H

#include "sensor/modules/ViscaPrintTool.h"

// The CMD8100_Old block's diagnostic dumps.
class CMD8100_Old_TOOL : public ViscaPrintTool {
};

#endif
