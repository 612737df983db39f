// The run's error kinds alone, for work that raises them without taking the whole call: the
// request texts and answer readers the fuzz targets build without the interpreter's library.
#pragma once

#include "script/interpreter/Errors.h"
