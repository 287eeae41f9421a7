// Every declaration of the host kit.
#pragma once

#include "kit/classes.h"
#include "kit/codes.h"
#include "kit/component.h"
