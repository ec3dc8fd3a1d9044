#include "Top.h"
#include "Side.h"
