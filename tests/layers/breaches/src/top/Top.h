#pragma once
#include "Mid.h"
#include "Base.h"
