#pragma once
// Only a header, compiled by nothing in its own area.
#include "high/Top.h"
