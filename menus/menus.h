// Every menu of the description with its builder MenuAttrs_<menu>.
#pragma once

#include "menus/basic_functions.h"
#include "menus/current_outputs.h"
#include "menus/display.h"
#include "menus/inputs.h"
#include "menus/measured_values.h"
#include "menus/pulse_outputs.h"
#include "menus/relay_outputs.h"
#include "menus/roots.h"
#include "menus/service.h"
#include "menus/supervision.h"
#include "menus/totalizers.h"
#include "menus/upload.h"
