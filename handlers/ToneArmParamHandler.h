#ifndef HANDLERS_TONEARMPARAMHANDLER_H
#define HANDLERS_TONEARMPARAMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "tone_arm_param" (the tone arm of camera 1) into the
// node of "ToneArmParam", as a list of one.
class ToneArmParamHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
