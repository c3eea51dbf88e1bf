#include "Top.h"
#include "../low/Base.h"
#include <extlib.h>
#include "missing.h"
