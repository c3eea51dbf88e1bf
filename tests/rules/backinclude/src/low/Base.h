#pragma once
#include <vector>
#include "Back.h"
