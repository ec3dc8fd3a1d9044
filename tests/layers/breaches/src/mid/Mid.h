#pragma once
#include "Base.h"
#include "Other.h"
